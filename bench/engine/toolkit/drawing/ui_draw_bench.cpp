/*
 * Draws a full canvas of images and text and compares its moving frames with bare GL drawing as
 * many quads of like size. Screen builds the canvas, places the images and runs one frame, so the
 * first layout and meshes are done when its constructor returns. SameQuads reads the glyph meshes
 * of such a screen to learn what the bare side has to draw. The counts then look at later frames:
 * draw calls after a move, and layouts, meshes and allocations when nothing changes.
 */
#include <GLES3/gl3.h>

#include <cmath>

#include "engine/device/screen.h"
#include "engine/motion/types.h"
#include "engine/render/context.h"
#include "engine/render/sprite.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/types.h"
#include "engine/toolkit/ui_drawing.h"
#include "engine/toolkit/ui_input.h"
#include "support/bare_quads.h"

namespace {

using namespace Engine;

constexpr int imageCount = 1000, labelCount = 100;

/// A 1920 × 1080 canvas with 1,000 48-pixel images of one texture and a column of 100 labels over
/// them, laid out and drawn once.
struct Screen {
    Ref<SceneObject> root;
    std::vector<Ref<Image>> images;

    Screen() {
        Bench::Declare({DeclareRenderTypes, DeclareMotionTypes, DeclareToolkitTypes});
        // The struct's own name hides the engine's Screen here, so the qualified name is needed.
        // The input is given the same size as the display.
        Engine::Screen::SetSize(Bench::screenWidth, Bench::screenHeight);
        UiInput::Manual().screenSize = {Bench::screenWidth, Bench::screenHeight};
        root = SceneObject::Create("Canvas", nullptr, TypeOf<RectLayout>());
        root->AddComponent<Canvas>();
        const Ref<Sprite> sprite = Sprite::Create(Bench::QuadPicture());
        for (int i = 0; i < imageCount; ++i) {
            const Ref<Image> image =
                SceneObject::Create("image", root.Get())->AddComponent<Image>();
            image->SetSprite(sprite);
            image->raycastTarget = false;
            image->Layout().SetSizeDelta({48, 48});
            images.push_back(image);
        }
        // Created after the images, so it comes last among the canvas's children and its labels
        // are drawn over them.
        const Ref<SceneObject> column = SceneObject::Create("column", root.Get());
        column->AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < labelCount; ++i) {
            SceneObject::Create("label", column.Get())->AddComponent<Text>()->SetText("标签 label");
        }
        // The images are placed before the step, so the first layout already has their positions.
        Move(0);
        Frame::Step(1.0 / 60);
    }
    ~Screen() {
        root->DestroyImmediate();
        Object::FreeDestroyed();
    }

    void Move(int frame) {
        for (int i = 0; i < imageCount; ++i) {
            images[i]->Layout().SetAnchoredPosition(Bench::QuadPlace(i, frame));
        }
    }
};

void MovingFrames(benchmark::State& state) {
    Screen screen;
    int frame = 0;
    for (auto _ : state) {
        // The constructor used frame 0, so the timed frames begin at 1 and do not repeat its
        // positions.
        screen.Move(++frame);
        Frame::Step(1.0 / 60);
        glFinish();
    }
}

/// The quads of the images, and one for each of the labels' glyphs at the glyphs' mean size.
std::vector<float> SameQuads() {
    // Kept after the first call, because finding the sizes means building a whole screen.
    static const std::vector<float> sides = [] {
        const Screen screen;
        std::vector<float> sides(imageCount, 48);
        screen.root->GetComponent<Canvas>()->ForEachGraphic([&](const Graphic& graphic) {
            // The images are already in the list as its first 1,000 entries of 48, so everything
            // but text is skipped here.
            if (!dynamic_cast<const Text*>(&graphic)) return;
            const std::vector<UiVertex>& corners = graphic.Mesh().vertices;
            // A glyph has four vertices, and the first and third are opposite corners. The square
            // pushed has the glyph's area: one of 9 by 16 gives a side of 12. The sign of the
            // extents depends on the corner order, hence the absolute value.
            for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
                const Vector3 size = corners[i + 2].position - corners[i].position;
                sides.push_back(std::sqrt(std::abs(size.x * size.y)));
            }
        });
        return sides;
    }();
    return sides;
}

const Bench::Ratio moving("1,000 moving images of one texture and 100 labels at 1920 × 1080",
                          MovingFrames, "the same quads through bare GL calls",
                          Bench::BareQuads(SameQuads), 1.25);

const Bench::Count drawCalls(
    "UI draw calls for 1,000 images of one texture and 100 labels",
    [] {
        Screen screen;
        // Moves the images off the positions of the constructor's frame, so the counted frame has
        // to bring the canvas up to date before it draws.
        screen.Move(1);
        const std::uint64_t before = Graphics::DrawCalls();
        Frame::Step(1.0 / 60);
        return double(Graphics::DrawCalls() - before);
    },
    4);

const Bench::Count idleMeshes(
    "Layouts and meshes of 10 drawn frames of that screen where nothing changes",
    [] {
        Screen screen;
        // The two running totals are added, so a single layout or mesh in the ten frames is enough
        // to exceed 0.
        const std::uint64_t before = Ui::LayoutCount() + Ui::MeshCount();
        for (int i = 0; i < 10; ++i) Frame::Step(1.0 / 60);
        return double(Ui::LayoutCount() + Ui::MeshCount() - before);
    },
    0);

const Bench::Count idleAllocations(
    "Allocations of those frames",
    [] {
        Screen screen;
        // One more idle frame passes before the count, which then covers the third to the twelfth
        // frame of the screen.
        Frame::Step(1.0 / 60);
        return Bench::Allocations([] {
            for (int i = 0; i < 10; ++i) Frame::Step(1.0 / 60);
        });
    },
    0);

}  // namespace

/*
 * Times 1,000 moving sprites drawn by the engine against the same number of quads drawn with bare
 * GL, and counts the draw calls and allocations of a frame in which they stand still. Scene makes
 * the camera and the sprites, and its Move places them for a given frame number. The frames are
 * rendered by calling the pipeline directly, without a step of the whole engine. Both counts
 * render one frame first, so that set-up work is not counted.
 */
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/types.h"
#include "support/bare_quads.h"

namespace {

using namespace Engine;

constexpr int quadCount = 1000;
// The size comes from the support code that also draws the bare quads, so both sides fill the same
// screen.
constexpr int width = Bench::screenWidth, height = Bench::screenHeight;
constexpr float side = 48;

/// A camera that sees the screen a unit a pixel, and 1,000 sprites of one texture.
struct Scene {
    Ref<SceneObject> root;
    // Kept so that Move reaches the transforms without a search, which would otherwise be timed
    // along with the drawing.
    std::vector<Ref<Transform>> quads;

    Scene() {
        Bench::Declare({DeclareRenderTypes});
        Screen::SetSize(width, height);
        root = SceneObject::Create("Bench");
        const Ref<SceneObject> eye = SceneObject::Create("Camera", root.Get());
        eye->GetTransform().SetLocalPosition({0, 0, -10});
        const Ref<Camera> camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        // Half the height, because an orthographic size counts from the middle of the view to its
        // edge: 540 for 1,080 pixels.
        camera->orthographicSize = height / 2.0f;
        // 64 / 48 is about 1.33 pixels a unit, at which 64 pixels of the picture span 48 units,
        // the side that the bare quads are given too.
        const Ref<Sprite> sprite =
            Sprite::Create(Bench::QuadPicture(), std::nullopt, {0.5f, 0.5f}, 64 / side);
        for (int i = 0; i < quadCount; ++i) {
            const Ref<SceneObject> object = SceneObject::Create("Quad", root.Get());
            object->AddComponent<SpriteRenderer>()->sprite = sprite;
            quads.emplace_back(object->GetTransform());
        }
    }
    ~Scene() {
        root->DestroyImmediate();
        Object::FreeDestroyed();
    }

    void Move(int frame) {
        for (int i = 0; i < quadCount; ++i)
            quads[i]->SetLocalPosition(WithZ(Bench::QuadPlace(i, frame)));
    }
};

// From here on the plain name Engine means this function within the namespace; `Engine::` still
// reaches the engine.
void Engine(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(++frame);
        Pipeline::RenderFrame();
        // Without this the loop would time the issuing of commands and leave their execution to
        // some later moment.
        glFinish();
    }
}

const Bench::Ratio quads("1,000 moving sprites of one texture at 1920 × 1080", Engine,
                         "the same quads through bare GL calls",
                         Bench::BareQuads([] { return std::vector<float>(quadCount, side); }),
                         1.25);

const Bench::Count drawCalls(
    "draw calls for 1,000 sprites of one texture",
    [] {
        Scene scene;
        Pipeline::RenderFrame();
        // The counter is a running total, so it is read on both sides of the second frame. Move is
        // not called here, and the sprites stay where they were created.
        const std::uint64_t before = Graphics::DrawCalls();
        Pipeline::RenderFrame();
        return double(Graphics::DrawCalls() - before);
    },
    4);

const Bench::Count allocations(
    "allocations of a frame of 1,000 sprites where nothing changes",
    [] {
        Scene scene;
        Pipeline::RenderFrame();
        return Bench::Allocations(Pipeline::RenderFrame);
    },
    0);

}  // namespace

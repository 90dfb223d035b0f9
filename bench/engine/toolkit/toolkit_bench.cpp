/*
 * Measures what a large user interface costs while it stands still, and what it costs to copy and
 * destroy a panel of 100 objects. BuildScreen makes a canvas with any number of images and labels
 * and steps it until it has settled; the idle benchmarks then run frames and watch time, layouts,
 * meshes or allocations. Each of them ends by clearing the scene and stepping once more, outside
 * the measurement, so that nothing is left for the next benchmark. The panel is copied under the
 * canvas of an otherwise empty screen.
 */
#include "engine/motion/types.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/types.h"
#include "engine/toolkit/ui_input.h"
#include "support/goals.h"

namespace {

using namespace Engine;

/// A 1920 × 1080 screen with a mouse over it, and `images` images of one texture in rows, and
/// `labels` labels in a column, all laid out.
void BuildScreen(int images, int labels) {
    Bench::Declare({DeclareMotionTypes, DeclareToolkitTypes});
    UiInput::Manual().screenSize = {1920, 1080};
    // Puts the pointer in the middle of the screen, so idle frames include the handling of a mouse
    // that rests there.
    UiInput::Manual().Move({960, 540});
    const Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    const Ref<Pixels> texture = Make<Pixels>(32, 32, 4);
    for (int i = 0; i < images; ++i) {
        const Ref<Image> image = SceneObject::Create("image", root.Get())->AddComponent<Image>();
        image->SetSprite(texture);
        image->Layout().SetSizeDelta({40, 40});
        // Rows of 40, with i / 40 divided as whole numbers: image 41 is the second of the second
        // row, at -855, -470. 1,000 images fill 25 rows. These are 30 apart while an image is 40
        // high, so neighbouring rows overlap.
        image->Layout().SetAnchoredPosition({float(i % 40) * 45 - 900, float(i / 40) * 30 - 500});
    }
    const Ref<SceneObject> column = SceneObject::Create("column", root.Get());
    column->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < labels; ++i) {
        SceneObject::Create("label", column.Get())->AddComponent<Text>()->SetText("标签 label");
    }
    // Lets layouts and meshes settle before the callers start to measure.
    for (int i = 0; i < 3; ++i) Frame::Step(1.0 / 60);
}

// Even with 0 and 0 the canvas and the empty column are there, so the "empty frame" it is compared
// with is that of an empty interface.
Bench::Run IdleFrame(int images, int labels) {
    return [images, labels](benchmark::State& state) {
        BuildScreen(images, labels);
        for (auto _ : state) Frame::Step(1.0 / 60);
        Scene::Clear();
        Frame::Step(1.0 / 60);
    };
}

/// What `count` reads during ten frames of a screen in which nothing changes.
double DuringIdleFrames(const std::function<double()>& count) {
    // The counters are running totals, so `count` is read after the building and again before the
    // clearing; the work of neither enters the difference.
    BuildScreen(1000, 100);
    const double before = count();
    for (int i = 0; i < 10; ++i) Frame::Step(1.0 / 60);
    const double after = count();
    Scene::Clear();
    Frame::Step(1.0 / 60);
    return after - before;
}

double IdleAllocations() {
    BuildScreen(1000, 100);
    // The figure covers all ten frames together and is kept while the screen is taken down.
    const double allocations = Bench::Allocations([] {
        for (int i = 0; i < 10; ++i) Frame::Step(1.0 / 60);
    });
    Scene::Clear();
    Frame::Step(1.0 / 60);
    return allocations;
}

/// A panel of 100 objects: rows of a button with an icon and a label, in a column.
Ref<SceneObject> MakeTemplate() {
    const Ref<SceneObject> root = SceneObject::CreateDormant("Panel", TypeOf<RectLayout>());
    root->AddComponent<Image>();
    root->AddComponent<VerticalLayoutGroup>();
    const Ref<Pixels> texture = Make<Pixels>(16, 16, 4);
    // 33 rows of a button, its icon and its label make 99 objects, and the root makes 100.
    for (int row = 0; row < 33; ++row) {
        const Ref<SceneObject> button =
            SceneObject::Create("button", root.Get(), TypeOf<RectLayout>());
        button->AddComponent<Image>()->SetSprite(texture);
        button->AddComponent<Button>();
        const Ref<SceneObject> icon =
            SceneObject::Create("icon", button.Get(), TypeOf<RectLayout>());
        icon->AddComponent<Image>()->SetSprite(texture);
        const Ref<SceneObject> label =
            SceneObject::Create("label", button.Get(), TypeOf<RectLayout>());
        label->AddComponent<Text>()->SetText("按钮");
    }
    return root;
}

/// Instantiates the panel and destroys it; the layouts and meshes that it asked for are left to
/// the next frame, which comes after the measurement.
void InstantiatePanel(benchmark::State& state) {
    // Builds no images or labels; it is called for the canvas, which is looked up by name below.
    BuildScreen(0, 0);
    const Ref<SceneObject> panel = MakeTemplate();
    // A plain pointer is enough: the loop destroys the copies under the canvas and not the canvas
    // itself, which stays until the scene is cleared.
    SceneObject* canvas = Scene::Find("Canvas").Get();
    for (auto _ : state) {
        // Copied under the canvas, so that creating the copy includes joining a live interface.
        const Ref<SceneObject> copy = Instantiate(*panel, canvas);
        copy->DestroyImmediate();
        Object::FreeDestroyed();
    }
    Scene::Clear();
    Frame::Step(1.0 / 60);
}

const Bench::Ratio instantiate("Instantiating and destroying a 100-object UI panel",
                               InstantiatePanel, "9,000 bare `lua_pcall`s", Bench::BarePcalls(9000),
                               1);
// The counter is wrapped in a lambda because DuringIdleFrames reads it twice, before and after its
// frames.
const Bench::Count idleLayouts(
    "Layouts in 10 frames of 1,000 images and 100 labels that do not "
    "change",
    [] { return DuringIdleFrames([] { return double(Ui::LayoutCount()); }); }, 0);
const Bench::Count idleMeshes(
    "Meshes rebuilt in those frames",
    [] { return DuringIdleFrames([] { return double(Ui::MeshCount()); }); }, 0);
const Bench::Count idleMemory("Allocations in those frames", IdleAllocations, 0);
// Both sides step the same way and differ in what is on the canvas, so a ratio near 1 means that
// elements at rest add almost nothing to a frame.
const Bench::Ratio idle("A frame of 1,000 images and 100 labels that do not change",
                        IdleFrame(1000, 100), "an empty frame", IdleFrame(0, 0), 1.1);

}  // namespace

/*
 * Builds two screen-wide canvases and, each frame, picks the axis that scales them before telling
 * the runtime's update listeners. Build has to run first for there to be anything to scale; it
 * stores the reference aspect ratio that Update compares with the screen's.
 */
#include "engine/story/story_host.h"

#include "engine/story/configuration.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/ui_input.h"

namespace Engine::Story {

Ref<RectLayout> MakeLayer(std::string_view name, SceneObject& parent) {
    const Ref<RectLayout> layer = SceneObject::Create(name, &parent)->AddComponent<RectLayout>();
    // Anchors at opposite corners with no extra size make the layer follow its parent's size.
    layer->SetAnchorMin({0, 0});
    layer->SetAnchorMax({1, 1});
    layer->SetSizeDelta({0, 0});
    return layer;
}

namespace {

Ref<CanvasScaler> MakeScreen(RectLayout& layer, Ref<Canvas>& canvas, int sortingOrder,
                             Vector2 referenceResolution) {
    canvas = layer.Owner().AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    const Ref<CanvasScaler> scaler = layer.Owner().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::Mode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    return scaler;
}

}  // namespace

void StoryHost::Build(const EngineConfiguration& configuration) {
    stage = SceneObject::Create("Stage", &Owner())->AddComponent<RectLayout>();
    scaler =
        MakeScreen(*stage, canvas, configuration.sortingOrder, configuration.referenceResolution);
    overlay = SceneObject::Create("Overlay", &Owner())->AddComponent<RectLayout>();
    // One above the stage's order, so the overlay draws on top of it.
    overlayScaler = MakeScreen(*overlay, overlayCanvas, configuration.sortingOrder + 1,
                               configuration.referenceResolution);
    reference = configuration.referenceResolution.x / configuration.referenceResolution.y;
    center = SceneObject::Create("Center", &stage->Owner())->AddComponent<RectLayout>();
    center->SetSizeDelta(configuration.referenceResolution);
    // Creation order is stacking order: characters stand before backgrounds, and the interface
    // covers both.
    backgrounds = MakeLayer("Backgrounds", center->Owner());
    characters = MakeLayer("Characters", center->Owner());
    interface = MakeLayer("Interface", center->Owner());
    // After the children are made, since the call sets the layer on the objects that the tree
    // holds now.
    stage->Owner().SetLayerOfTree(configuration.objectsLayer);
    overlay->Owner().SetLayerOfTree(configuration.objectsLayer);
    // Sets the scale before the first frame; it also notifies the update listeners once.
    Update();
}

void StoryHost::Update() {
    // The reference area fits inside the screen: a wider screen matches the height, a narrower
    // one the width, and the rest of the screen is left to bars.
    const Vector2 screen = UiInput::Current().ScreenSize();
    // Avoids dividing by a zero height. With a 1920x1080 reference, a 2560x1080 screen (2.37
    // against 1.78) matches the height, leaving 640 units for bars; 1024x768 (1.33) matches the
    // width.
    if (screen.y > 0) {
        for (const Ref<CanvasScaler>& each : {scaler, overlayScaler}) {
            if (each) each->matchWidthOrHeight = screen.x / screen.y > reference ? 1 : 0;
        }
    }
    // One listener's failure is logged and leaves the others their update.
    Runtime::Updated().EmitGuarded();
}

}  // namespace Engine::Story

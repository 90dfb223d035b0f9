#include "engine/story/story_host.h"

#include "engine/story/configuration.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/ui_input.h"

namespace Engine::Story {

Ref<RectLayout> MakeLayer(std::string_view name, SceneObject& parent) {
    const Ref<RectLayout> layer = SceneObject::Create(name, &parent)->AddComponent<RectLayout>();
    layer->SetAnchorMin({0, 0});
    layer->SetAnchorMax({1, 1});
    layer->SetSizeDelta({0, 0});
    return layer;
}

void StoryHost::Build(const EngineConfiguration& configuration) {
    stage = SceneObject::Create("Stage", &Owner())->AddComponent<RectLayout>();
    canvas = stage->Owner().AddComponent<Canvas>();
    canvas->sortingOrder = configuration.sortingOrder;
    scaler = stage->Owner().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::Mode::ScaleWithScreenSize;
    scaler->referenceResolution = configuration.referenceResolution;
    reference = configuration.referenceResolution.x / configuration.referenceResolution.y;
    center = SceneObject::Create("Center", &stage->Owner())->AddComponent<RectLayout>();
    center->SetSizeDelta(configuration.referenceResolution);
    backgrounds = MakeLayer("Backgrounds", center->Owner());
    characters = MakeLayer("Characters", center->Owner());
    interface = MakeLayer("Interface", center->Owner());
    stage->Owner().SetLayerOfTree(configuration.objectsLayer);
    Update();
}

void StoryHost::Update() {
    // The reference area fits inside the screen: a wider screen matches the height, a narrower
    // one the width, and the rest of the screen is left to bars.
    const Vector2 screen = UiInput::Current().ScreenSize();
    if (scaler && screen.y > 0)
        scaler->matchWidthOrHeight = screen.x / screen.y > reference ? 1 : 0;
    Runtime::Updated().Emit();
}

}  // namespace Engine::Story

#pragma once

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/rect_layout.h"

namespace Engine::Story {

class EngineConfiguration;

/// The runtime's scene object: it runs the story's tasks and holds the stage, a screen-covering
/// canvas whose scale fits the reference area inside the screen, with its layers from the bottom:
///
///     Stage (the whole screen)
///       Center (the reference area)  Backgrounds, Characters, Interface (the engine's own UIs)
///       the custom UIs, each laid out by its template
class StoryHost final : public Behaviour {
public:
    Ref<Canvas> canvas;
    Ref<RectLayout> stage, center, backgrounds, characters, interface;

    /// Builds the stage under this object.
    void Build(const EngineConfiguration& configuration);

private:
    void Update() override;

    Ref<CanvasScaler> scaler;
    float reference = 16.f / 9.f;
};

/// A child of `parent` that covers it.
Ref<RectLayout> MakeLayer(std::string_view name, SceneObject& parent);

}  // namespace Engine::Story

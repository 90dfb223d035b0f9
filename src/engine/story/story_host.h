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
///     Overlay (the whole screen, over the stage)
///       the custom UIs that are seen also while the stage is not, such as a loading screen
///
/// The camera manager switches the stage's canvas only; the overlay's stays on.
class StoryHost final : public Behaviour {
public:
    Ref<Canvas> canvas, overlayCanvas;
    Ref<RectLayout> stage, center, backgrounds, characters, interface, overlay;

    /// Builds the stage under this object.
    void Build(const EngineConfiguration& configuration);

private:
    void Update() override;

    Ref<CanvasScaler> scaler, overlayScaler;
    float reference = 16.f / 9.f;
};

/// A child of `parent` that covers it.
Ref<RectLayout> MakeLayer(std::string_view name, SceneObject& parent);

}  // namespace Engine::Story

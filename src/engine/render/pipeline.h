#pragma once

#include "engine/base/event.h"

namespace Engine {

class Camera;

/// Points in a camera's drawing where other folders add their passes. The camera's target,
/// viewport and matrices are set when each is raised; an error in a listener is logged, and the
/// camera draws on.
enum class CameraEvent {
    BeforeRendering,  ///< After the clear, before the renderers.
    AfterRendering,   ///< After the renderers: where screen effects run.
};

/// The frame's drawing: in the frame's Render phase every enabled base camera draws in the order
/// of its depth, then screen overlays; at Present the window shows the screen and idle
/// temporaries are freed. Nothing touches GL before something is there to draw. Main thread only.
namespace Pipeline {

Event<Camera&>& On(CameraEvent event);

/// Raised after every camera, with the screen active: where screen-space interfaces draw.
Event<>& OnScreenOverlay();

/// Joins the frame loop; more calls do nothing.
void Install();

/// What the Render phase does.
void RenderFrame();

}  // namespace Pipeline
}  // namespace Engine

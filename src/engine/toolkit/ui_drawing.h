#pragma once

#include <cstdint>

/// Draws the UI through the renderer: the root canvases over the cameras, from the bottom of the
/// stack up, then the immediate-mode geometry. Graphics that follow each other with the same
/// material, texture and mask share one draw call. A frame in which nothing changed sends the
/// same meshes again and allocates nothing; `Pixels` reach GL again only when their revision
/// changes. Main thread only.
namespace Engine::UiDrawing {

/// Joins the pipeline's screen overlay, once. Canvases call it when they are enabled.
void Install();

/// How many draw calls the UI made in the last frame.
int LastDrawCalls();

}  // namespace Engine::UiDrawing

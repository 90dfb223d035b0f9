#pragma once

#include <optional>

#include "host/actors/actor_draw_target.h"
#include "host/actors/live2d_controller.h"
#include "host/actors/live2d_drawable.h"

namespace Corvane::Storlit {

/// The area of the world that a character's drawer captures, in world units: its size, and its
/// offset from the model's position.
struct CanvasArea {
    Engine::Vector2 size;
    Engine::Vector2 offset;
};

/// Draws all drawables of one puppet into a temporary render texture, in place of the model
/// drawing itself in the scene; the texture becomes the main texture of the actor's renderer. It
/// lives as long as its actor, which calls `DrawTo` on every update and `Dispose` at the end.
/// Main thread only.
class Live2DDrawer {
public:
    /// Takes the drawables once, sorted by sorting order and then farthest first, and raises the
    /// model by half the canvas's height. Without `canvas`, the canvas is the render canvas of the
    /// controller's object, or else the size of the bounds of the model's mesh renderers, without
    /// offset.
    explicit Live2DDrawer(Live2DController& controller,
                          std::optional<CanvasArea> canvas = std::nullopt);

    /// Draws the model at `pixelsPerUnit` into the texture and makes that the main texture of
    /// `renderer`, whose local scale widens or narrows the captured area and whose local rotation
    /// turns the model the other way. Nothing happens for a model without drawables, or for a
    /// canvas without a whole pixel.
    void DrawTo(Engine::Component& renderer, float pixelsPerUnit);
    /// Releases the texture.
    void Dispose() { target.Dispose(); }

    Engine::Ref<Engine::RenderTexture> Texture() const { return target.Texture(); }
    /// "Storlit-DrawLive2D-" and the name of the controller's object, which is the actor's id.
    const std::string& Name() const { return target.Name(); }
    const std::vector<Live2DDrawable>& Drawables() const { return drawables; }
    CanvasArea Canvas() const { return {canvasSize, canvasOffset}; }

private:
    Engine::Ref<Live2DController> controller;
    std::vector<Live2DDrawable> drawables;
    ActorDrawTarget target;
    Engine::PropertyBlock propertyBlock;  ///< Reused for every drawable.
    Engine::Vector2 canvasSize;
    Engine::Vector2 canvasOffset;
};

}  // namespace Corvane::Storlit

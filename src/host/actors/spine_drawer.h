#pragma once

#include "host/actors/actor_draw_target.h"
#include "host/actors/spine_controller.h"

namespace Corvane::Storlit {

/// Draws a skeleton's mesh into a temporary render texture, in place of the mesh renderer drawing
/// it in the scene; the texture becomes the main texture of the actor's renderer. The area drawn
/// is the model's render canvas. It lives as long as its actor, which calls `DrawTo` on every
/// update and `Dispose` at the end. Main thread only.
class SpineDrawer {
public:
    /// Stops the mesh renderer drawing itself (it stays enabled) and raises the model by half the
    /// canvas's height. Throws for a controller without its companions.
    explicit SpineDrawer(SpineController& controller);

    /// Draws the mesh at `pixelsPerUnit`, one draw for each material of the mesh renderer. A
    /// disabled mesh renderer leaves the last picture as it is; a canvas without a whole pixel
    /// draws nothing. The renderer's local rotation turns the model the other way.
    void DrawTo(Engine::Component& renderer, float pixelsPerUnit);
    void Dispose() { target.Dispose(); }

    Engine::Ref<Engine::RenderTexture> Texture() const { return target.Texture(); }
    /// "Storlit-DrawSpine-" and the name of the model's object, which is the actor's id.
    const std::string& Name() const { return target.Name(); }
    /// The draws of the last `DrawTo`: their sub-meshes.
    const std::vector<int>& DrawnSubMeshes() const { return drawn; }

private:
    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::Story::RenderCanvas> renderCanvas;
    std::vector<Engine::Ref<Engine::Material>> materials;
    Engine::PropertyBlock propertyBlock;
    std::vector<int> drawn;
    ActorDrawTarget target;
};

}  // namespace Corvane::Storlit

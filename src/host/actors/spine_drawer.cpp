/*
 * Renders a skeleton's mesh into an off-screen texture for the actor's renderer to show. The
 * constructor takes its parts from a controller that has already woken and stops the mesh renderer
 * drawing itself; from then on each `DrawTo` works in pixels, sizing the target from the render
 * canvas and then drawing one sub-mesh per material.
 */
#include "host/actors/spine_drawer.h"

#include "engine/render/draw.h"

namespace Corvane::Storlit {

using Engine::Vector2;
using Engine::Vector3;

SpineDrawer::SpineDrawer(SpineController& controller)
    : transform(&controller.GetTransform()),
      meshRenderer(controller.GetMeshRenderer()),
      meshFilter(controller.GetMeshFilter()),
      renderCanvas(controller.GetRenderCanvas()),
      target("Storlit-DrawSpine-" + controller.Owner().name) {
    if (!meshRenderer || !meshFilter || !renderCanvas) {
        throw Engine::Error(
            "the skeleton template of {} lacks its mesh renderer, mesh filter or "
            "render canvas",
            controller.Owner().name);
    }
    meshRenderer->drawsItself = false;
    // A canvas 6 high lifts the model by 3, so with no offset and no scaling above it the drawn
    // area, centred on the model, starts at the model's former height.
    transform->SetLocalPosition(transform->LocalPosition() +
                                Vector3{0, renderCanvas->size.y * 0.5f, 0});
}

void SpineDrawer::DrawTo(Engine::Component& renderer, float pixelsPerUnit) {
    if (!meshRenderer || !transform || !renderCanvas) return;
    if (!static_cast<const Engine::Behaviour&>(*meshRenderer).Enabled()) return;
    const Vector2 dimensions = renderCanvas->size * pixelsPerUnit;
    const Vector3 position = transform->Position();
    // At 100 pixels per unit, a model at (1, 2) without an offset gives the centre (100, 200), and
    // a 4 by 6 canvas gives a 400 by 600 target.
    const Vector2 center = (position.XY() + renderCanvas->offset) * pixelsPerUnit;
    if (!target.Prepare(renderer, dimensions)) return;

    const Engine::Matrix4 turn =
        Engine::Matrix4::Compose({}, renderer.GetTransform().LocalRotation().Inverse(), {1, 1, 1});
    const Engine::Ref<Engine::Transform> parent = transform->Parent();
    Vector3 placed = turn.TransformPoint(position);
    Engine::Quaternion rotation;
    if (parent) {
        // The turn is applied in the parent's space, so the model swings about the parent's
        // origin; without a parent it swings about the world's.
        placed =
            parent->TransformPoint(turn.TransformPoint(parent->InverseTransformPoint(position)));
        rotation = parent->LocalRotation();
    }
    // The model's own scale in the world, not its parent's: the actor keeps the model at the world
    // scale it was made with, under a stage that is scaled to the screen and shows the picture so.
    const Engine::Matrix4 matrix = Engine::Matrix4::Compose(
        placed * pixelsPerUnit, rotation, transform->LossyScale() * pixelsPerUnit);

    const ActorDrawTarget::Pass pass(target, center, dimensions);
    // Cleared only once a pass has begun, so an update that returned earlier leaves the list
    // matching the last picture.
    drawn.clear();
    const Engine::Ref<Engine::Mesh> mesh = meshFilter->mesh;
    if (!mesh) return;
    meshRenderer->GetPropertyBlock(propertyBlock);
    materials.assign(meshRenderer->sharedMaterials.begin(), meshRenderer->sharedMaterials.end());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const int subMesh = meshRenderer->firstSubMesh + int(i);
        // Material i belongs to sub-mesh `firstSubMesh` + i: with a first of 2 and three
        // materials, a mesh of four sub-meshes draws 2 and 3 and skips 4.
        if (!materials[i] || subMesh >= mesh->SubMeshCount()) continue;
        Engine::Graphics::DrawMesh(*mesh, subMesh, matrix, *materials[i], -1,
                                   propertyBlock.IsEmpty() ? nullptr : &propertyBlock.sheet);
        drawn.push_back(subMesh);
    }
}

}  // namespace Corvane::Storlit

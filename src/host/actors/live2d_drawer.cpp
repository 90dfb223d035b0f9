/*
 * Collects a puppet's drawables once, then on each DrawTo sorts them again by depth and draws them
 * one by one into the shared target's texture. The constructor fixes the canvas and the order from
 * which the later stable sorts start. Positions and sizes are in world units until they are
 * multiplied by pixelsPerUnit, which has to happen alike for the pass's area and for each mesh.
 */
#include "host/actors/live2d_drawer.h"

#include <algorithm>

#include "engine/base/sorting.h"
#include "engine/render/draw.h"
#include "engine/story/render_canvas.h"

namespace Corvane::Storlit {

using Engine::Vector2;
using Engine::Vector3;

Live2DDrawer::Live2DDrawer(Live2DController& model, std::optional<CanvasArea> canvas)
    : controller(&model), target("Storlit-DrawLive2D-" + model.Owner().name) {
    const Engine::Ref<Engine::PuppetModel> puppet = model.Model();
    // Without a model the list stays empty, and DrawTo then returns at once.
    if (puppet) {
        puppet->ForceUpdateNow();
        for (const auto& renderer : model.RenderController()->Renderers()) {
            drawables.emplace_back(renderer);
        }
    }
    // A lower sorting order comes first; within one order, z 5 comes before z 2.
    std::stable_sort(drawables.begin(), drawables.end(), [](const auto& a, const auto& b) {
        const int orderA = a.MeshRenderer()->sortingOrder, orderB = b.MeshRenderer()->sortingOrder;
        if (orderA != orderB) return orderA < orderB;
        return a.Transform->Position().z > b.Transform->Position().z;
    });
    if (!canvas) {
        if (const auto given = model.Owner().GetComponent<Engine::Story::RenderCanvas>()) {
            canvas = CanvasArea{given->size, given->offset};
        }
    }
    if (canvas) {
        canvasSize = canvas->size;
        canvasOffset = canvas->offset;
    } else if (!drawables.empty()) {
        // Starts from a real drawable rather than from empty bounds, which would pull the world's
        // origin into the area.
        Engine::Bounds bounds = drawables.front().MeshRenderer()->WorldBounds();
        for (const Live2DDrawable& drawable : drawables) {
            const Engine::Bounds more = drawable.MeshRenderer()->WorldBounds();
            bounds = bounds.With(more.min).With(more.max);
        }
        canvasSize = bounds.Size().XY();
    }
    Engine::Transform& transform = model.GetTransform();
    // With a canvas 4 high and no offset, a model at y 0 moves to 2, so the captured area runs
    // from 0 to 4 and its lower edge stays where the model stood.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3{0, canvasSize.y * 0.5f, 0});
}

void Live2DDrawer::DrawTo(Engine::Component& renderer, float pixelsPerUnit) {
    if (drawables.empty()) return;
    Engine::Transform& model = controller->GetTransform();
    const Vector2 dimensions = canvasSize * pixelsPerUnit;
    const Vector3 position = model.Position();
    const Vector2 center = (position.XY() + canvasOffset) * pixelsPerUnit;
    const Engine::Matrix4 turn =
        Engine::Matrix4::Compose({}, renderer.GetTransform().LocalRotation().Inverse(), {1, 1, 1});
    // The pass below needs the texture that this call makes or keeps.
    if (!target.Prepare(renderer, dimensions)) return;

    // Only z decides, whichever of the two families the mode belongs to; equal depths keep their
    // order, so that they do not flicker from one update to the next.
    const Engine::PuppetSortingMode mode = controller->RenderController()->sortingMode;
    const bool backToFront = mode == Engine::PuppetSortingMode::BackToFrontZ ||
                             mode == Engine::PuppetSortingMode::BackToFrontOrder;
    Engine::SortInPlaceStably(
        drawables.begin(), drawables.end(), [&](const auto& a, const auto& b) {
            const float za = a.Transform->Position().z, zb = b.Transform->Position().z;
            return backToFront ? za > zb : za < zb;
        });

    const Engine::Matrix4 toModel = model.WorldToLocal();
    // Lives until the function returns, so all draws of the loop land in the texture before the
    // former target comes back.
    const ActorDrawTarget::Pass pass(target, center, dimensions,
                                     renderer.GetTransform().LocalScale().XY());
    for (const Live2DDrawable& drawable : drawables) {
        const Engine::Ref<Engine::MeshRenderer> meshRenderer = drawable.MeshRenderer();
        // The drawables' own drawing is off through drawsItself, a separate flag, so Enabled can
        // still hide a single one.
        if (!static_cast<const Engine::Behaviour&>(*meshRenderer).Enabled()) continue;
        // Going through the model's local space makes the turn pivot on the model's origin: with
        // the renderer turned by 90 degrees about z, a drawable at local (1, 0) lands at (0, -1).
        const Vector3 local = toModel.TransformPoint(WithZ(drawable.Position()));
        const Vector3 placed = model.TransformPoint(turn.TransformPoint(local));
        const Vector2 scale = drawable.Scale() * pixelsPerUnit;
        const Engine::Matrix4 matrix = Engine::Matrix4::Compose(
            placed * pixelsPerUnit, drawable.Rotation(), {scale.x, scale.y, 0});
        // Passes on the properties set on this drawable's renderer; an empty block becomes null.
        meshRenderer->GetPropertyBlock(propertyBlock);
        Engine::Graphics::DrawMesh(*drawable.Mesh(), 0, matrix, *drawable.RenderMaterial, -1,
                                   propertyBlock.IsEmpty() ? nullptr : &propertyBlock.sheet);
    }
}

}  // namespace Corvane::Storlit

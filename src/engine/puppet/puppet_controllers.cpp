/*
 * Drives a puppet model from the components beside it. The render controller sorts the drawables
 * and places them after the frame's updates; the look and mouth controllers turn a direction or an
 * opening into parameter values. Each looks the model up on its own object at every use, so a
 * model may come or go, and without one they leave parameters and drawables alone.
 */
#include "engine/puppet/puppet_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/sorting.h"
#include "engine/scene/time.h"

namespace Engine {

std::vector<Ref<PuppetDrawableRenderer>> PuppetRenderController::Renderers() const {
    const Ref<PuppetModel> model = Owner().GetComponent<PuppetModel>();
    return model ? model->Renderers() : std::vector<Ref<PuppetDrawableRenderer>>{};
}

void PuppetRenderController::LateUpdate() {
    Arrange();
}

void PuppetRenderController::Arrange() {
    const Ref<PuppetModel> model = Owner().GetComponent<PuppetModel>();
    if (!model) return;
    const auto& renderers = model->Renderers();
    // Sorting a copy leaves the model's own list in its order, and the member keeps its storage
    // from frame to frame.
    sorted.assign(renderers.begin(), renderers.end());
    SortInPlaceStably(sorted.begin(), sorted.end(),
                      [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    const bool backToFront = sortingMode == PuppetSortingMode::BackToFrontZ ||
                             sortingMode == PuppetSortingMode::BackToFrontOrder;
    const bool byZ = sortingMode == PuppetSortingMode::BackToFrontZ ||
                     sortingMode == PuppetSortingMode::FrontToBackZ;
    const int count = int(sorted.size());
    for (int rank = 0; rank < count; ++rank) {
        // With three drawables back to front, the highest order gets place 2, so z is -2 steps,
        // the nearest. Front to back gives that place to the lowest order.
        const int place = backToFront ? rank : count - 1 - rank;
        Transform& transform = sorted[rank]->GetTransform();
        // Cameras look along +z: a nearer drawable has a smaller z.
        const Vector3 position{0, 0, byZ ? -float(place) * depthStep : 0};
        if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
        MeshRenderer& renderer = *sorted[rank]->GetMeshRenderer();
        // In the Z modes all share one sorting order, so that depth alone decides.
        renderer.sortingOrder = byZ ? sortingOrder : sortingOrder + place;
    }
    if (cameraToFace) {
        // Takes the camera's rotation rather than aiming at its position, so the model stays
        // parallel to the view.
        const Quaternion facing = cameraToFace->GetTransform().Rotation();
        if (GetTransform().Rotation() != facing) GetTransform().SetRotation(facing);
    }
}

void PuppetLookController::Update() {
    const Ref<PuppetModel> model = Owner().GetComponent<PuppetModel>();
    if (!model || !model->Data() || !center || !target) return;
    const Vector3 offset = target->Position() - center->Position();
    const Vector2 goal{std::clamp(offset.x / reach, -1.0f, 1.0f),
                       std::clamp(offset.y / reach, -1.0f, 1.0f)};
    // The exponential makes the pace independent of the frame rate: with damping 8, a frame of
    // 1/60 s covers about 12% of what is left, and two half frames cover the same as a whole one.
    const float follow = damping > 0 ? 1 - std::exp(-damping * Time::Delta()) : 1;
    direction += (goal - direction) * follow;
    for (const PuppetLookBinding& binding : model->Data()->look) {
        // The direction moves a parameter away from its default: default 0, factor 30 and
        // direction 0.5 give 15.
        const float base = model->Data()->parameters[binding.parameter].defaultValue;
        model->SetParameterValue(binding.parameter,
                                 base + binding.factor * direction[binding.axis]);
    }
}

void PuppetMouthController::SetMouthOpening(float value) {
    opening = std::clamp(value, 0.0f, 1.0f);
    const Ref<PuppetModel> model = Owner().GetComponent<PuppetModel>();
    if (!model || !model->Data()) return;
    for (const int index : model->Data()->mouth) {
        const PuppetParameter& parameter = model->Data()->parameters[index];
        // A range from -1 to 1 with an opening of 0.25 gives -0.5.
        model->SetParameterValue(
            index, parameter.minimum + (parameter.maximum - parameter.minimum) * opening);
    }
}

}  // namespace Engine

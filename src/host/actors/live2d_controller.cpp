/*
 * Drives a puppet's animator, look target and mouth from simple requests. Awake finds the
 * companion components that the other methods use, so it has to run before them. Look and
 * appearance act at once when they are set, whereas speaking is only a flag that Update turns into
 * a mouth opening each time it runs.
 */
#include "host/actors/live2d_controller.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Corvane::Storlit {

using Engine::Ref;

void Live2DController::Awake() {
    Engine::SceneObject& object = Owner();
    animator = object.GetComponent<Engine::Animator>();
    renderController = object.GetComponent<Engine::PuppetRenderController>();
    lookController = object.GetComponent<Engine::PuppetLookController>();
    mouthController = object.GetComponent<Engine::PuppetMouthController>();
    model =
        renderController ? renderController->Owner().GetComponent<Engine::PuppetModel>() : nullptr;
    // The target is made only here, so controlLook has to be on before waking for look directions
    // to work.
    if (!controlLook) return;
    const Ref<Engine::SceneObject> target = Engine::SceneObject::Create("LookTarget");
    lookTarget = target->AddComponent<Engine::PuppetLookTarget>();
    target->SetParent(&object, Engine::Keep::Local);
    if (lookController) {
        lookController->center = &GetTransform();
        lookController->target = &target->GetTransform();
    }
}

Ref<Engine::Transform> Live2DController::LookTarget() const {
    return lookTarget ? &lookTarget->GetTransform() : nullptr;
}

void Live2DController::SetRenderCamera(Ref<Engine::Camera> camera) {
    renderController->cameraToFace = std::move(camera);
}

void Live2DController::SetAppearance(const std::string& appearance) {
    animator->SetTrigger(appearance);
}

void Live2DController::SetLookDirection(int direction) {
    if (!controlLook) return;
    // The offset is along the world's x axis: a model at x 3 looks at 13 for right and at -7 for
    // left. As a child of the model, the target then moves along with it.
    const Engine::Vector3 at = GetTransform().Position();
    switch (LookDirection(direction)) {
        case LookDirection::Right:
            lookTarget->GetTransform().SetPosition(at + Engine::Vector3{10, 0, 0});
            break;
        case LookDirection::Left:
            lookTarget->GetTransform().SetPosition(at - Engine::Vector3{10, 0, 0});
            break;
        case LookDirection::Center: lookTarget->GetTransform().SetPosition(at); break;
        default: break;
    }
}

void Live2DController::Update() {
    if (!controlMouth || !mouthController) return;
    // The absolute value folds the negative half of the sine upwards, so the mouth closes twice
    // per period: at speed 10 about every 0.31 seconds, with a peak of 0.65 at the default limit.
    // Without speech, 0 is written on every update, which keeps the mouth shut.
    const float opening =
        isSpeaking ? mouthAnimationLimit *
                         std::abs(std::sin(float(Engine::Time::Now()) * mouthAnimationSpeed))
                   : 0.0f;
    mouthController->SetMouthOpening(opening);
}

}  // namespace Corvane::Storlit

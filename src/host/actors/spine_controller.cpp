#include "host/actors/spine_controller.h"

#include "engine/base/log.h"

namespace Corvane::Storlit {

void SpineController::Awake() {
    Engine::SceneObject& object = Owner();
    skeletonRenderer = object.GetComponent<Engine::SkeletonRenderer>();
    meshRenderer = object.GetComponent<Engine::MeshRenderer>();
    meshFilter = object.GetComponent<Engine::MeshFilter>();
    renderCanvas = object.GetComponent<Engine::Story::RenderCanvas>();
    if (!skeletonRenderer) return;
    // The skeleton may wake after this: it is made now, unless it is there already, so that the
    // drawer's first update draws the pose that the template was saved with.
    if (skeletonRenderer->Data() && !skeletonRenderer->GetSkeleton()) {
        skeletonRenderer->SetData(skeletonRenderer->Data());
    }
    if (skeletonRenderer->GetSkeleton()) skeletonRenderer->UpdateMesh();
}

Engine::Ref<Engine::AnimationState> SpineController::State() const {
    const auto* animated = dynamic_cast<Engine::SkeletonAnimation*>(skeletonRenderer.Get());
    return animated ? animated->State() : nullptr;
}

void SpineController::ChangeAppearance(const std::string& appearance, float) {
    if (!appearance.empty()) onAppearanceChanged.Emit(appearance);
}

void SpineController::SetAnimation(const std::string& animationName) {
    if (const Engine::Ref<Engine::AnimationState> state = State()) {
        state->SetAnimation(0, animationName, true);
    }
}

void CustomSpineController::Awake() {
    SpineController::Awake();
    if (const Engine::Ref<Engine::AnimationState> state = State()) {
        state->SetAnimation(0, defaultAnimationName, true);
    }
}

void CustomSpineController::ChangeAppearance(const std::string& appearance, float duration) {
    SpineController::ChangeAppearance(appearance, duration);
    SetAnimation(appearance);
}

void CustomSpineController::SetAnimation(const std::string& animationName) {
    // A listener of the appearance event may have destroyed the model meanwhile.
    const Engine::Ref<Engine::AnimationState> state = State();
    if (!state) return;
    // The by-name request reports a name that the skeleton lacks and leaves the track as it is.
    if (!animationName.empty()) {
        const Engine::Ref<Engine::TrackEntry> entry = state->SetAnimation(0, animationName, false);
        if (entry) entry->mixDuration = 0;
    }
    state->AddAnimation(0, defaultAnimationName, true, 0);
}

}  // namespace Corvane::Storlit

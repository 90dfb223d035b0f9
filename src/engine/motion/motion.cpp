/*
 * Builds tweens that move or scale a transform. The public functions differ only in the getter and
 * setter they name; `OnTransform` wraps these in lambdas and hands them to `To`, whose tween goes
 * back to the caller.
 */
#include "engine/motion/motion.h"

namespace Engine::Motion {
namespace {

template <Vector3 (Transform::*get)() const, auto set>
Ref<ValueTween<Vector3>> OnTransform(Transform& transform, Vector3 to, float duration) {
    // The tween ends with the transform, before these could be called on a destroyed one.
    Transform* const target = &transform;
    // The getter goes along so that the tween can read the starting value itself; none is taken
    // here.
    return To<Vector3>([target] { return (target->*get)(); },
                       [target](Vector3 value) { (target->*set)(value); }, to, duration, target);
}

}  // namespace

Ref<ValueTween<Vector3>> Move(Transform& transform, Vector3 to, float duration) {
    return OnTransform<&Transform::Position, &Transform::SetPosition>(transform, to, duration);
}

Ref<ValueTween<Vector3>> MoveLocal(Transform& transform, Vector3 to, float duration) {
    return OnTransform<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, to,
                                                                                duration);
}

Ref<ValueTween<Vector3>> Scale(Transform& transform, Vector3 to, float duration) {
    return OnTransform<&Transform::LocalScale, &Transform::SetLocalScale>(transform, to, duration);
}

}  // namespace Engine::Motion

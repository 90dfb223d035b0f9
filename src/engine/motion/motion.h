#pragma once

#include "engine/motion/sequence.h"
#include "engine/motion/value_tween.h"
#include "engine/scene/transform.h"

/// Starts tweens. Each one runs from the next frame on; see `Tween`.
namespace Engine::Motion {

/// Any value behind a getter and a setter. With a `target`, the tween ends with it: this is the
/// hook for components above this folder, such as a rect layout's anchored position.
template <class T>
Ref<ValueTween<T>> To(Callback<T()> get, Callback<void(T)> set, T to, float duration,
                      const Object* target = nullptr) {
    const Ref<ValueTween<T>> tween =
        Make<ValueTween<T>>(std::move(get), std::move(set), to, duration, target);
    Tween::Run(*tween);
    return tween;
}

/// The world position.
Ref<ValueTween<Vector3>> Move(Transform& transform, Vector3 to, float duration);
Ref<ValueTween<Vector3>> MoveLocal(Transform& transform, Vector3 to, float duration);
/// The local scale.
Ref<ValueTween<Vector3>> Scale(Transform& transform, Vector3 to, float duration);

}  // namespace Engine::Motion

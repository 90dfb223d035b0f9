#pragma once

#include "engine/base/maths.h"
#include "engine/motion/tween.h"

namespace Engine {

/// Tweens a value that `get` reads and `set` writes, from where it stands when the tween begins
/// to `to`. A `T` is anything that `Lerp` mixes: a float, a vector or a colour.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(Callback<T()> get, Callback<void(T)> set, T to, float duration, const Object* target)
        : Tween(duration, target), get(std::move(get)), set(std::move(set)), to(to) {}

    T From() const { return from; }
    T To() const { return to; }

private:
    void Begin() override { from = get(); }
    void Apply(float progress) override { set(Lerp(from, to, progress)); }

    Callback<T()> get;
    Callback<void(T)> set;
    T from{};
    T to;
};

}  // namespace Engine

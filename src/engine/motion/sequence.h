#pragma once

#include "engine/motion/tween.h"

namespace Engine {

/// Tweens, pauses and calls one after another, as one tween. It plays once, with a linear ease
/// of its own, and cannot change once it has begun. Each part keeps its own ease.
class Sequence final : public Tween {
public:
    /// A running sequence with nothing in it yet.
    static Ref<Sequence> Start();

    /// Plays a new tween after what the sequence holds. Throws for a tween that has begun or
    /// belongs to another sequence.
    Sequence& Append(Tween& tween);
    /// Plays a new tween alongside the one appended last.
    Sequence& Join(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<void()> callback);

private:
    struct Part {
        float start;
        Ref<Tween> tween;
        Callback<void()> callback;
        bool done = false;
    };

    Sequence() : Tween(0, nullptr) { SetEase(Ease::Linear); }

    Sequence& Add(Tween& tween, float start);
    void CheckUnbegun() const;
    void Apply(float progress) override;

    std::vector<Part> parts;
    float lastStart = 0;
};

}  // namespace Engine

#pragma once

#include "engine/base/callback.h"
#include "engine/motion/ease.h"

namespace Engine {

/// A change over time. Tweens run in the frame's Animation phase on game time, from the frame
/// after the one that made them. One that has a target ends, without completing, when its target
/// is destroyed. A running tween keeps itself alive; scripts may drop its handle.
///
/// An error in a step is logged and kills the tween; an error in `onComplete` is only logged.
/// Main thread only.
class Tween : public Object {
public:
    Callback<void()> onUpdate;    ///< After each step.
    Callback<void()> onComplete;  ///< Once, when the end is reached.

    float Duration() const { return duration; }
    /// Seconds played so far.
    float Elapsed() const { return static_cast<float>(elapsed); }
    /// Neither completed nor killed.
    bool IsActive() const { return state == State::Running; }
    bool IsComplete() const { return state == State::Complete; }

    void SetEase(Ease newEase) { ease = newEase; }

    /// Stops it where it is, or with `complete` at its end, calling `onComplete`. Harmless on a
    /// tween that has ended.
    void Kill(bool complete = false);
    /// The same as `Kill(true)`.
    void Complete() { Kill(true); }

    /// Kills every running tween whose target is `target`; gives how many.
    static int KillTweensOf(const Object& target, bool complete = false);
    static int RunningCount();

    /// Puts a new tween among the running ones. For those who make tweens.
    static void Run(Tween& tween);

protected:
    /// `target` may be null for a tween that only ends by itself.
    Tween(float duration, const Object* target);

    /// The first step, before any `Apply`: where a tween takes its start value.
    virtual void Begin() {}
    /// Shows the eased progress, from 0 to 1 (or beyond, for curves that overshoot).
    virtual void Apply(float progress) = 0;

private:
    friend class Sequence;
    friend class TweenRunner;

    enum class State { Running, Complete, Killed };

    /// Moves to `time` seconds after the start and says whether the tween has ended.
    bool Goto(double time);
    bool HasLostTarget() const { return hasTarget && !target; }

    float duration;
    double elapsed = 0;  ///< A double, so that a sum of frames ends where it should.
    Ease ease = Ease::OutQuad;
    State state = State::Running;
    bool begun = false;
    bool inSequence = false;
    bool hasTarget;
    WeakRef<Object> target;
    int startFrame;
};

}  // namespace Engine

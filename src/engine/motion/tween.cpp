/*
 * Keeps the list of running tweens and steps it once per frame. `Run` adds a tween to the list;
 * `TweenRunner::Step` passes its new time to `Goto`, which calls `Begin` once, then `Apply` and
 * the callbacks, and settles the state. Ending a tween only changes its state; the next `Step`
 * takes it off the list.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace Engine {

/// Steps the running tweens once per frame.
class TweenRunner {
public:
    static std::vector<Ref<Tween>>& Running() { return Global<std::vector<Ref<Tween>>>(); }

    static void Step() {
        // A step may start tweens or end others, so it walks a copy.
        const std::vector<Ref<Tween>> running = Running();
        for (const Ref<Tween>& tween : running) {
            if (!tween->IsActive() || tween->inSequence) continue;
            // Otherwise a tween started earlier in this frame would be moved on by a delta from
            // before it existed.
            if (tween->startFrame == Time::FrameCount()) continue;
            if (tween->HasLostTarget()) {
                tween->state = Tween::State::Killed;
                continue;
            }
            if (!Guard([&] { tween->Goto(tween->elapsed + Time::Delta()); })) {
                tween->state = Tween::State::Killed;
            }
        }
        // A tween that joined a sequence leaves the list here, and the sequence's own reference
        // keeps it alive.
        std::erase_if(Running(), [](const Ref<Tween>& tween) {
            return !tween->IsActive() || tween->inSequence;
        });
    }
};

// `hasTarget` is kept apart because the weak reference is null both when no target was given and
// when the target has been destroyed.
Tween::Tween(float duration, const Object* target)
    : duration(std::max(duration, 0.0f)),
      hasTarget(target != nullptr),
      target(const_cast<Object*>(target)),
      startFrame(Time::FrameCount()) {}

void Tween::Run(Tween& tween) {
    // The static's initialiser runs once, so the first tween adds `Step` to the phase and later
    // ones do not add it again.
    static const bool joined = [] {
        Frame::On(Frame::Phase::Animation).Add(&TweenRunner::Step);
        return true;
    }();
    static_cast<void>(joined);
    TweenRunner::Running().emplace_back(&tween);
}

bool Tween::Goto(double time) {
    if (state != State::Running) return true;
    // Frames of 1/60 s should end a tween of a whole second on the 60th.
    constexpr double roundingSlack = 1e-6;
    if (time >= duration - roundingSlack) time = duration;
    elapsed = std::clamp(time, 0.0, double(duration));
    if (!begun) {
        begun = true;
        Begin();
    }
    Apply(Evaluate(ease, duration > 0 ? static_cast<float>(elapsed / duration) : 1));
    if (onUpdate) onUpdate();
    if (time < duration) return false;
    // `onUpdate` may have killed or completed the tween, and then `onComplete` must not be called
    // from here.
    if (state == State::Running) {
        state = State::Complete;
        if (onComplete) Guard([&] { onComplete(); });
    }
    return true;
}

void Tween::Kill(bool complete) {
    if (state != State::Running) return;
    if (complete && !HasLostTarget()) {
        Goto(duration);
    } else {
        state = State::Killed;
    }
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    int count = 0;
    // Walks a copy, since completing a tween runs callbacks that may start others and so change
    // the list.
    for (const Ref<Tween>& tween : std::vector(TweenRunner::Running())) {
        if (!tween->IsActive() || !tween->hasTarget || tween->target != &target) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

int Tween::RunningCount() {
    // Ended tweens stay listed until the next step, so the size of the list would count too many.
    return static_cast<int>(std::ranges::count_if(
        TweenRunner::Running(), [](const Ref<Tween>& tween) { return tween->IsActive(); }));
}

}  // namespace Engine

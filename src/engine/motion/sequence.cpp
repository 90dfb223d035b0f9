/*
 * Lays tweens and callbacks out on one time line, then plays them by its own elapsed time. The
 * building calls give each part a start and stretch `duration`; they throw once the first step has
 * set `begun`. From then on `Tween::Goto` drives `Apply`, which moves each part through its own
 * `Goto`.
 */
#include "engine/motion/sequence.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {

Ref<Sequence> Sequence::Start() {
    const Ref<Sequence> sequence = new Sequence();
    Run(*sequence);
    return sequence;
}

void Sequence::CheckUnbegun() const {
    if (begun || !IsActive()) throw Error("a sequence cannot change once it has begun");
}

Sequence& Sequence::Add(Tween& tween, float start) {
    CheckUnbegun();
    if (&tween == this || tween.begun || tween.inSequence || !tween.IsActive()) {
        throw Error("only a tween that has not begun can join a sequence");
    }
    // The runner skips and drops a tween with this flag, so that only the sequence steps it.
    tween.inSequence = true;
    lastStart = start;
    // Appending a 1 s tween after 2 s gives start 2 and duration 3. Joining a 0.5 s one then also
    // starts at 2, and the duration stays 3.
    duration = std::max(duration, start + tween.duration);
    parts.push_back({start, &tween, nullptr});
    return *this;
}

Sequence& Sequence::Append(Tween& tween) {
    return Add(tween, duration);
}

Sequence& Sequence::Join(Tween& tween) {
    return Add(tween, lastStart);
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckUnbegun();
    duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<void()> callback) {
    CheckUnbegun();
    parts.push_back({duration, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Apply(float) {
    // The sequence's own ease is linear, so its time is what has elapsed.
    const double time = elapsed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A call may kill the sequence, which then stops where it is.
        if (!IsActive()) return;
        Part& part = parts[i];
        if (part.done || time < part.start) continue;
        if (!part.tween) {
            part.done = true;
            if (part.callback) part.callback();
        } else if (part.tween->HasLostTarget()) {
            part.done = true;
            part.tween->state = State::Killed;
        } else {
            // A part that ends between two frames still reaches its final value, as `Goto` clamps
            // the time to the part's duration.
            part.done = part.tween->Goto(time - part.start);
        }
    }
}

}  // namespace Engine

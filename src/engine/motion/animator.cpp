/*
 * Runs a state machine over clips. `Update` passes game time to `Evaluate`, which advances the
 * clock, fires the events passed and asks `Due` for a transition; it then either samples the pose
 * or enters the next state and goes round again with the time left over. `Enter` sets the state
 * and its clock together, for `Play` as well.
 */
#include "engine/motion/animator.h"

#include <cmath>

#include "engine/base/error.h"

#include "engine/scene/time.h"

namespace Engine {

const AnimatorState* AnimatorController::Find(std::string_view name) const {
    for (const AnimatorState& each : states) {
        if (each.name == name) return &each;
    }
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers.erase(name);
}

void Animator::Play(const std::string& stateName) {
    const AnimatorState* next = controller ? controller->Find(stateName) : nullptr;
    if (!next) throw Error("the animator has no state {}", stateName);
    Enter(*next);
}

void Animator::OnDisable() {
    if (keepAnimatorStateOnDisable) return;
    state.clear();
    time = 0;
    // Makes the next `Evaluate` enter the first state again.
    started = false;
    triggers.clear();
}

void Animator::Enter(const AnimatorState& next) {
    state = next.name;
    time = 0;
    started = true;
}

// The first match in list order wins, so that order is the priority. Finding a way also uses up
// its trigger.
const AnimatorTransition* Animator::Due(bool clipEnded) {
    for (const AnimatorTransition& way : controller->transitions) {
        if (!way.from.empty() && way.from != state) continue;
        if (way.trigger.empty() ? clipEnded : triggers.contains(way.trigger)) {
            triggers.erase(way.trigger);
            return &way;
        }
    }
    return nullptr;
}

void Animator::Evaluate(float deltaTime) {
    if (!controller || controller->states.empty()) return;
    if (!started) Enter(controller->states.front());
    const Ref<Animator> self = this;
    for (int hops = 0; hops < 8; ++hops) {  // a ring of transitions cannot hold the frame
        const AnimatorState* current = controller->Find(state);
        if (!current) return;
        const AnimationClip* clip = current->clip.Get();
        const float length = clip ? clip->Length() : 0;
        const bool looped = clip && clip->loop && length > 0;
        // A state that has just begun also fires the events at its very start.
        const float before = time == 0 ? -1 : time;
        time += deltaTime * speed * current->speed;
        if (clip && deltaTime > 0) {
            if (looped && time > length) {
                // With a length of 2, a step from 1.9 to 2.3 fires the events up to 2, wraps to
                // 0.3, then fires those from the start up to 0.3.
                clip->Fire(Owner(), before, length);
                if (!self || IsDying()) return;
                time = std::fmod(time, length);
                clip->Fire(Owner(), -1, time);
            } else {
                clip->Fire(Owner(), before, time);
            }
            if (!self || IsDying()) return;
        }
        const bool ended = !looped && time >= length;
        const AnimatorTransition* way = Due(ended);
        const AnimatorState* next = way ? controller->Find(way->to) : nullptr;
        if (!next) {
            // Reached only when no state follows, so states passed through within one call leave
            // no pose.
            if (clip) clip->Sample(Owner(), looped ? time : std::min(time, length));
            return;
        }
        // Time past the end carries over. With a length of 1 and a clock at 1.2, 0.2 is left; if
        // the next state runs at double rate, that is 0.1 seconds, which the loop scales back to
        // 0.2. A triggered transition carries nothing.
        const float left = ended && way->trigger.empty() ? time - length : 0;
        Enter(*next);
        deltaTime = left / std::max(speed * next->speed, 1e-6f);
        if (left <= 0) deltaTime = 0;
    }
}

void Animator::Update() {
    Evaluate(Time::Delta());
}

}  // namespace Engine

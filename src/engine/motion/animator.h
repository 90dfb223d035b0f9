#pragma once

#include <set>

#include "engine/motion/animation_clip.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A state plays one clip. A transition leaves `from` (or any state, when it is "") for `to` when
/// its trigger is set, or, without a trigger, when a clip that does not loop has played to its end.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

/// The states of an animator and the ways between them; the first state is where it begins.
class AnimatorController final : public Asset {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* Find(std::string_view name) const;
};

/// Plays the states of its controller on its object, on game time, each frame while it is
/// enabled; `Evaluate` plays it on demand. Events of the clips call methods by name on the
/// object's components, and may disable or destroy it. Main thread only.
class Animator final : public Behaviour {
public:
    Ref<AnimatorController> controller;
    float speed = 1;
    /// When false, a disable sends it back to the controller's first state and drops its triggers.
    bool keepAnimatorStateOnDisable = true;

    /// Sets a trigger, which a transition consumes; one that none takes stays set.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// Goes to the state at its beginning now. Throws when there is no such state.
    void Play(const std::string& stateName);

    /// Moves on by `deltaTime` seconds (scaled by both speeds), taking transitions and calling the
    /// events passed, and applies the pose. 0 applies the pose where it is.
    void Evaluate(float deltaTime);

    const std::string& CurrentState() const { return state; }
    /// Seconds into the current state's clip.
    float StateTime() const { return time; }

private:
    void Update() override;
    void OnDisable() override;
    void Enter(const AnimatorState& next);
    const AnimatorTransition* Due(bool clipEnded);

    std::string state;
    float time = 0;
    bool started = false;
    std::set<std::string> triggers;
};

}  // namespace Engine

#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"

namespace Engine {

/// A component with a life cycle. An error in any of its steps ends that step and is logged.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool isEnabled);

    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// The task ends when the component is destroyed; disabling does not stop it.
    TaskHandle StartTask(Task task);
    void StopAllTasks() { tasks.StopAll(); }

    enum class Step { Start, FixedUpdate, Update, LateUpdate };

    /// Runs one step of every behaviour that has it. For the frame loop.
    static void RunAll(Step step);

protected:
    /// Takes the component out of a per-frame step until `JoinStep`, for a step that has nothing to
    /// do for now. The component then costs nothing in that step.
    void SkipStep(Step step) { Forgo(step); }
    /// Puts it back into a step that it skipped; it runs there from the next time the step runs.
    void JoinStep(Step step);

    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame after it was enabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it has woken. The object and its other components are still there.
    virtual void OnDestroy() {}

private:
    // The per-frame steps run after `Start`, while enabled. Each default takes the component out of
    // its step for good, so that only overrides cost anything.
    virtual void FixedUpdate() { Forgo(Step::FixedUpdate); }
    virtual void Update() { Forgo(Step::Update); }
    virtual void LateUpdate() { Forgo(Step::LateUpdate); }

    static constexpr int stepCount = 4;
    static constexpr int unlisted = -1;
    static constexpr int forgone = -2;

    void RefreshActivity() final;
    void Finish() final;
    void JoinSteps();
    void Join(Step step);
    void Leave(Step step);
    void Forgo(Step step);

    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool finished = false;
    int places[stepCount] = {unlisted, unlisted, unlisted, unlisted};  ///< In each step's list.
    TaskScope tasks;
};

}  // namespace Engine

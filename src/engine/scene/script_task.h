#pragma once

#include "engine/scene/task.h"

namespace Engine {

/// A task as Lua holds it, which has started by the time Lua has it: its first step ran inside
/// the call that handed it over. `Start` does nothing more, and `Engine.Coroutine.Await` waits for
/// it. An error that nobody awaits as it fails is logged, and an await later raises it all the
/// same.
class ScriptTask final : public Object {
public:
    explicit ScriptTask(Task task) : handle(StartTask(std::move(task))) {}
    explicit ScriptTask(TaskHandle handle) : handle(std::move(handle)) {}

    /// Kept for scripts that start a task before they await it.
    void Start() {}
    void Stop();
    bool IsDone() const { return !handle.IsRunning(); }

    /// Waits for the task on behalf of a script, which then finds its error in `Failure`.
    void Watch();
    bool IsSettled() const { return IsDone() && !watcher.IsRunning(); }
    const std::optional<std::string>& Failure() const { return failure; }

private:
    Task Observe();

    TaskHandle handle;
    TaskHandle watcher;
    std::optional<std::string> failure;
};

}  // namespace Engine

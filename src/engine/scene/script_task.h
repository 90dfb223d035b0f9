#pragma once

#include "engine/scene/task.h"

namespace Engine {

/// A task as Lua holds it: `Engine.Coroutine.Await` starts it, if need be, and waits for it.
class ScriptTask final : public Object {
public:
    explicit ScriptTask(Task task) : unstarted(std::move(task)) {}
    explicit ScriptTask(TaskHandle handle) : handle(std::move(handle)) {}

    void Start();
    void Stop();
    bool IsDone() const { return !unstarted && !handle.IsRunning(); }

    /// Starts the task and waits for it on behalf of a script, which then finds its error in
    /// `Failure` and not in the log.
    void Watch();
    bool IsSettled() const { return IsDone() && !watcher.IsRunning(); }
    const std::optional<std::string>& Failure() const { return failure; }

private:
    Task Observe();

    std::optional<Task> unstarted;
    TaskHandle handle;
    TaskHandle watcher;
    std::optional<std::string> failure;
};

}  // namespace Engine

/*
 * Lets a script wait for a task without an exception reaching it: Watch starts an observer that
 * awaits the handle and stores the error's text in `failure`.
 */
#include "engine/scene/script_task.h"

#include "engine/base/convert.h"

namespace Engine {

void ScriptTask::Stop() {
    handle.Stop();
}

void ScriptTask::Watch() {
    // An observer that still runs serves later calls too.
    if (!watcher.IsRunning()) watcher = StartTask(Observe());
}

Task ScriptTask::Observe() {
    try {
        co_await handle;
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

Value Convert<TaskHandle>::To(const TaskHandle& handle) {
    return ToValue(Make<ScriptTask>(handle));
}

Value Convert<Task>::To(Task task) {
    return ToValue(Make<ScriptTask>(std::move(task)));
}

}  // namespace Engine

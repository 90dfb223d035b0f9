/*
 * Hands coroutine frames over to fibers and lets tasks wait for, or stop, one another through
 * shared handles.
 */
#include "engine/scene/task.h"

namespace Engine {

TaskHandle::TaskHandle(Task task) : fiber(new Detail::Fiber(*std::exchange(task.frame, nullptr))) {}

Task TaskHandle::Join(Hold<Detail::Fiber> fiber) {
    if (!fiber) co_return;
    // As a local's destructor, this lowers the count even if the waiting task is stopped midway.
    struct Awaiter {
        Detail::Fiber& fiber;
        ~Awaiter() { --fiber.awaiters; }
    } const awaiter{*fiber};
    ++fiber->awaiters;
    co_await Until([&] { return !fiber->IsRunning(); });
    if (fiber->Failure()) std::rethrow_exception(fiber->Failure());
}

TaskHandle StartTask(Task task) {
    TaskHandle handle(std::move(task));
    handle.fiber->Start();
    return handle;
}

TaskHandle TaskScope::Start(Task task) {
    // Ended tasks are cleared out only when the list would have to grow.
    if (tasks.size() == tasks.capacity()) {
        std::erase_if(tasks, [](const TaskHandle& each) { return !each.IsRunning(); });
    }
    // Listed before its first step, which may stop this scope or destroy it.
    TaskHandle handle = tasks.emplace_back(TaskHandle(std::move(task)));
    handle.fiber->Start();
    return handle;
}

void TaskScope::StopAll() {
    // The list is emptied first, so stopping a task cannot disturb the loop.
    for (const TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

}  // namespace Engine

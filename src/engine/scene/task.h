#pragma once

#include <optional>
#include <vector>

#include "engine/base/type.h"
#include "engine/scene/fiber.h"
#include "engine/scene/time.h"

namespace Engine {

namespace Detail {

template <class T>
struct TaskResult : TaskFrame {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskFrame {
    void return_void() {}
    void Take() {}
};

}  // namespace Detail

/// A coroutine that is stepped by the frame loop and gives a `T`. It does nothing until it is
/// awaited by another task or handed to `StartTask`. An error in it reaches whoever awaits it.
///
/// A coroutine that is a member of an `Object` (or takes one as its first parameter) is never
/// resumed once that object is destroyed, or asked to be when the frame ends (it, or the scene
/// object that holds it): a task that waits for the end of the frame does not call back for a
/// component destroyed in that frame. Only the destructors of its locals still run.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : Detail::TaskResult<T> {
        promise_type() = default;

        template <class Self, class... Rest>
        requires std::is_base_of_v<Object, std::remove_cvref_t<Self>> promise_type(Self& object,
                                                                                   Rest&...) {
            this->self = const_cast<std::remove_cvref_t<Self>*>(&object);
        }

        TaskOf get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return TaskOf(this);
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept {
            this->fiber->Leave(*this);
            return {};
        }
        void unhandled_exception() { this->error = Detail::CurrentFailure(); }
    };

    TaskOf(TaskOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    TaskOf& operator=(TaskOf other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~TaskOf() {
        if (frame) frame->handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        caller.promise().fiber->Enter(*frame);
    }
    T await_resume() {
        if (frame->error) std::rethrow_exception(frame->error);
        return frame->Take();
    }

private:
    friend class TaskHandle;

    explicit TaskOf(promise_type* frame) : frame(frame) {}

    promise_type* frame;
};

using Task = TaskOf<void>;

/// Resumes in the next frame.
class NextFrame : public Detail::Wait {
public:
    bool IsOver() override { return Time::FrameCount() != frame; }

private:
    int frame = Time::FrameCount();
};

/// Resumes once that much time has passed on `clock`, and not before the next frame.
template <double (*clock)()>
class SecondsOn final : public NextFrame {
public:
    explicit SecondsOn(double seconds) : end(clock() + seconds - roundingSlack) {}

    bool IsOver() override { return clock() >= end && NextFrame::IsOver(); }

private:
    static constexpr double roundingSlack = 1e-6;

    double end;
};

using Seconds = SecondsOn<Time::Now>;
using UnscaledSeconds = SecondsOn<Time::UnscaledNow>;

/// Resumes when this frame has been drawn.
class EndOfFrame final : public Detail::Wait {
public:
    bool IsOver() override { return true; }
    bool IsAtEndOfFrame() const override { return true; }
};

/// Resumes when `test` holds. It is asked at once, and then once per frame.
template <class Test>
class Until final : public Detail::Wait {
public:
    explicit Until(Test test) : test(std::move(test)) {}

    bool await_ready() { return test(); }
    bool IsOver() override { return test(); }

private:
    Test test;
};

/// `co_await request` waits until the request `IsDone`, or is gone.
template <class Request>
requires requires(const Request& request) {
    request.IsDone();
}
auto operator co_await(const Ref<Request>& request) {
    return Until([weak = WeakRef<Request>(request)] { return !weak || weak->IsDone(); });
}

/// Names a task that has been started. Dropping the handle lets the task run on.
class TaskHandle {
public:
    /// A task that has ended.
    TaskHandle() = default;

    bool IsRunning() const { return fiber && fiber->IsRunning(); }

    /// Ends the task. One that stops itself runs on to its next `co_await`.
    void Stop() const {
        if (fiber) fiber->Stop();
    }

    /// Ends when the task has ended or was stopped, and fails as the task did. Any number of tasks
    /// may wait for one.
    Task operator co_await() const { return Join(fiber); }

private:
    friend TaskHandle StartTask(Task task);
    friend class TaskScope;

    /// Does not start it yet.
    explicit TaskHandle(Task task);
    static Task Join(Hold<Detail::Fiber> fiber);

    Hold<Detail::Fiber> fiber;
};

/// Runs the first step of `task` inside this call and the others from the frame loop. An error that
/// nobody awaits is logged.
TaskHandle StartTask(Task task);

/// Owns the tasks that were started through it: they end with it.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { StopAll(); }

    TaskHandle Start(Task task);
    void StopAll();

private:
    std::vector<TaskHandle> tasks;
};

/// Lua gets an `Engine.Task` for a task, which has started by then: handing one over starts it.
template <>
struct Convert<TaskHandle> {
    static std::string Name() { return "Engine.Task"; }
    static Fit Match(const Value&) { return Fit::None; }
    static Value To(const TaskHandle& handle);
};

template <>
struct Convert<Task> : Convert<TaskHandle> {
    static Value To(Task task);
};

}  // namespace Engine

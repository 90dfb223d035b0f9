#pragma once

#include <coroutine>
#include <exception>

#include "engine/base/counted.h"
#include "engine/base/object.h"

/// The machinery under `task.h`.
namespace Engine::Detail {

class Fiber;

/// What a coroutine's promise has whatever its result is.
struct TaskFrame {
    std::coroutine_handle<> handle;
    Fiber* fiber = nullptr;
    TaskFrame* caller = nullptr;
    WeakRef<Object> self;  ///< Of a member coroutine: not resumed once this is going.
    std::exception_ptr error;
};

/// A condition that a suspended task waits for. It is tested once per frame.
class Wait {
public:
    virtual bool IsOver() = 0;
    virtual bool IsAtEndOfFrame() const { return false; }

    bool await_ready() { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting);
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }

protected:
    ~Wait() = default;

private:
    friend class Fiber;

    std::exception_ptr error;
};

/// A started task with the chain of tasks that it awaits. The chain is stepped from a loop, so it
/// takes no stack, and a stop is noticed at every `co_await`.
class Fiber final : public Counted {
public:
    /// Takes over the coroutine behind `root`.
    explicit Fiber(TaskFrame& root);

    /// Runs the first step.
    void Start();
    void Stop();

    bool IsRunning() const { return root != nullptr && !stopping; }
    const std::exception_ptr& Failure() const { return failure; }

    void Enter(TaskFrame& callee);
    void Leave(const TaskFrame& frame) { top = frame.caller; }
    void Park(Wait& condition) { wait = &condition; }

    /// Resumes every task whose wait is over. For the frame loop.
    static void StepAll(bool atEndOfFrame);
    static void StopAll();

    int awaiters = 0;  ///< While there is one, a failure is theirs to handle and is not logged.

private:
    void Run(bool atEndOfFrame);
    bool IsDue(bool atEndOfFrame);
    void DropOrphans();
    void Finish();

    TaskFrame* root;
    TaskFrame* top;
    Wait* wait = nullptr;
    std::exception_ptr failure;
    bool onStack = false;
    bool stopping = false;
};

template <class Promise>
void Wait::await_suspend(std::coroutine_handle<Promise> waiting) {
    waiting.promise().fiber->Park(*this);
}

/// The exception being handled, also when it is not one of C++.
std::exception_ptr CurrentFailure();

}  // namespace Engine::Detail

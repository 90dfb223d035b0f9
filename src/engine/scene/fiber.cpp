#include "engine/scene/fiber.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine::Detail {
namespace {

using Fibers = std::vector<Hold<Fiber>>;

/// Whether `object` is destroyed or bound to be when the frame ends: itself, or the scene object
/// that holds it, or one above that.
bool IsGoing(const Object& object) {
    if (object.IsDoomed()) return true;
    const SceneObject* holder = nullptr;
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        holder = &component->Owner();
    } else if (const auto* scene = dynamic_cast<const SceneObject*>(&object)) {
        holder = scene->Parent();
    }
    for (; holder; holder = holder->Parent()) {
        if (holder->IsDoomed()) return true;
    }
    return false;
}

}  // namespace

Fiber::Fiber(TaskFrame& root) : root(&root), top(&root) {
    root.fiber = this;
}

void Fiber::Start() {
    Run(false);
    if (root) Global<Fibers>().emplace_back(this);
}

void Fiber::Stop() {
    stopping = true;
    if (!onStack) Finish();
}

void Fiber::Enter(TaskFrame& callee) {
    callee.fiber = this;
    callee.caller = std::exchange(top, &callee);
}

void Fiber::Run(bool atEndOfFrame) {
    if (!root || onStack) return;
    const Hold<Fiber> pinned = this;
    onStack = true;
    DropOrphans();
    if (wait && IsDue(atEndOfFrame)) wait = nullptr;
    while (true) {
        DropOrphans();
        if (stopping || !top || wait) break;
        top->handle.resume();
    }
    onStack = false;
    if (stopping || !top) Finish();
}

bool Fiber::IsDue(bool atEndOfFrame) {
    if (wait->IsAtEndOfFrame() != atEndOfFrame) return false;
    try {
        return wait->IsOver();
    } catch (const std::exception&) {
        wait->error = std::current_exception();
        return true;
    }
}

/// Abandons the coroutines of destroyed objects, from the moment they are marked so: one that was
/// destroyed in this frame and waits for its end does not call back. Whoever awaits one gets an
/// error instead.
void Fiber::DropOrphans() {
    for (TaskFrame* frame = top; frame; frame = frame->caller) {
        const Object* self = frame->self.Get();
        if (!frame->self.Expired() && !(self && IsGoing(*self))) continue;
        top = frame->caller;
        wait = nullptr;
        if (!top) return;
        frame->error = std::make_exception_ptr(Error("the awaited object has been destroyed"));
    }
}

void Fiber::Finish() {
    if (!root) return;
    const Hold<Fiber> pinned = this;
    failure = root->error;
    std::exchange(root, nullptr)->handle.destroy();
    if (failure && awaiters == 0) Guard([this] { std::rethrow_exception(failure); });
}

void Fiber::StepAll(bool atEndOfFrame) {
    Fibers& fibers = Global<Fibers>();
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) fibers[i]->Run(atEndOfFrame);
    std::erase_if(fibers, [](const Hold<Fiber>& fiber) { return !fiber->root; });
}

void Fiber::StopAll() {
    for (const Hold<Fiber>& fiber : std::exchange(Global<Fibers>(), {})) fiber->Stop();
}

std::exception_ptr CurrentFailure() {
    std::exception_ptr failure = std::current_exception();
    return failure ? failure : std::make_exception_ptr(Error("Lua ran out of stack or memory"));
}

}  // namespace Engine::Detail

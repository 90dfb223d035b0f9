/*
 * Runs one frame as a fixed sequence of phases. Step advances the clock, then Run does each
 * phase's built-in work and raises that phase's event, so listeners come after the behaviours or
 * tasks. Other threads hand in work through Post, whose queue the Input phase empties.
 */
#include "engine/scene/frame.h"

#include <mutex>

#include "engine/base/global.h"
#include "engine/scene/behaviour.h"

namespace Engine::Frame {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

void RunPosted() {
    auto& mailbox = Global<Mailbox>();
    std::vector<std::function<void()>> due;
    {
        // The lock covers just the swap: work that itself calls Post would otherwise deadlock, and
        // what it posts waits for the next frame.
        const std::lock_guard lock(mailbox.mutex);
        due.swap(mailbox.posted);
    }
    for (const auto& work : due) Guard(work);
}

void Run(Phase phase) {
    switch (phase) {
        case Phase::Input: RunPosted(); break;
        case Phase::Start: Behaviour::RunAll(Behaviour::Step::Start); break;
        case Phase::Fixed: Behaviour::RunAll(Behaviour::Step::FixedUpdate); break;
        case Phase::Update: Behaviour::RunAll(Behaviour::Step::Update); break;
        case Phase::LateUpdate: Behaviour::RunAll(Behaviour::Step::LateUpdate); break;
        case Phase::Tasks: Detail::Fiber::StepAll(false); break;
        case Phase::EndOfFrame: Detail::Fiber::StepAll(true); break;
        default: break;
    }
    On(phase).EmitGuarded();
}

int DueFixedSteps() {
    static std::int64_t done = 0;
    // The small term absorbs rounding: a quotient of 2.9999999 counts as 3, and with 1 step done
    // before, 2 are due.
    const auto total = static_cast<std::int64_t>(Time::Now() / Time::fixedDelta + 1e-6);
    return static_cast<int>(total - std::exchange(done, total));
}

constexpr int phaseCount = int(Phase::Present) + 1;

}  // namespace

Event<>& On(Phase phase) {
    return Global<std::array<Event<>, phaseCount>>()[int(phase)];
}

void Step(double seconds) {
    Time::Advance(seconds);
    for (int index = 0; index < phaseCount; ++index) {
        const auto phase = Phase(index);
        for (int runs = phase == Phase::Fixed ? DueFixedSteps() : 1; runs > 0; --runs) Run(phase);
    }
    Object::FreeDestroyed();
}

void Post(std::function<void()> work) {
    auto& mailbox = Global<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(work));
}

}  // namespace Engine::Frame

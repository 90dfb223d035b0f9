/*
 * Runs queued work on one background thread, highest priority first, and posts finished work to
 * `Frame` for its handover. One mutex guards the queue, the hold count and the state of each work,
 * which goes from Queued to Running to Ran. A caller can instead claim queued work with `Take`,
 * run it itself and report it with `MarkRan`, or wait with `AwaitRan`. The thread starts with the
 * first work added and ends at shutdown.
 */
#include "engine/assets/load_thread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/global.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

using Work = LoadThread::Work;

}  // namespace

/// The thread and its queue; one for the process.
class LoadQueue {
public:
    using State = Work::State;

    void Add(const std::shared_ptr<Work>& work, int priority) {
        const std::lock_guard lock(mutex);
        work->priority = priority;
        work->order = ++lastOrder;
        queue.push_back(work);
        // Also true after `Stop`, so work added later starts a new thread, which waits for the
        // mutex until this method ends.
        if (!thread.joinable()) {
            thread = std::thread([this] { Run(); });
            Application::AtShutdown([this] { Stop(); });
        }
        wake.notify_one();
    }

    // The caller needs its own reference to the work, since the queue's is dropped here. False
    // leaves the work as it was.
    bool Take(Work& work) {
        const std::lock_guard lock(mutex);
        if (work.state != State::Queued) return false;
        std::erase_if(queue, [&](const auto& each) { return each.get() == &work; });
        work.state = State::Running;
        return true;
    }

    void MarkRan(Work& work) {
        const std::lock_guard lock(mutex);
        work.state = State::Ran;
        ran.notify_all();
    }

    void AwaitRan(Work& work) {
        std::unique_lock lock(mutex);
        ran.wait(lock, [&] { return work.state == State::Ran; });
    }

    int PriorityOf(const Work& work) {
        const std::lock_guard lock(mutex);
        return work.priority;
    }

    void SetPriority(Work& work, int priority) {
        const std::lock_guard lock(mutex);
        work.priority = priority;
    }

    // Holds add up, so each `true` needs one `false`. Work that already runs is not interrupted.
    void SetHeld(bool held) {
        const std::lock_guard lock(mutex);
        holds += held ? 1 : -1;
        wake.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || (holds == 0 && !queue.empty()); });
            if (stopping) return;
            // Priorities can change while work waits, so the queue is searched anew each time.
            // Equal priorities go by age: of (priority 5, order 4), (5, 2) and (1, 1), the pick is
            // (5, 2).
            const auto best = std::ranges::max_element(queue, [](const auto& a, const auto& b) {
                return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
            });
            const std::shared_ptr<Work> work = *best;
            queue.erase(best);
            work->state = State::Running;
            // Unlocked so that other threads can add, take or wait meanwhile.
            lock.unlock();
            if (!work->abandoned) work->Run();
            lock.lock();
            // Abandoned work becomes Ran as well, which ends any wait for it, but it is not handed
            // over.
            work->state = State::Ran;
            ran.notify_all();
            if (!work->abandoned) Frame::Post([work] { work->HandOver(); });
        }
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            wake.notify_one();
        }
        // Joined without the lock, because `Run` needs it to see `stopping` and return. Work that
        // is running finishes first.
        if (thread.joinable()) thread.join();
        const std::lock_guard lock(mutex);
        // Work that never ran is marked Ran so that its waiters wake. The mutex is held here, so
        // `Drop` must not call back into this queue.
        for (const auto& work : queue) {
            work->state = State::Ran;
            work->Drop();
        }
        queue.clear();
        thread = std::thread();
        stopping = false;
        ran.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ran;
    std::vector<std::shared_ptr<Work>> queue;
    std::uint64_t lastOrder = 0;
    int holds = 0;
    bool stopping = false;
    std::thread thread;
};

namespace {

LoadQueue& TheQueue() {
    return Global<LoadQueue>();
}

}  // namespace

void LoadThread::Add(const std::shared_ptr<Work>& work, int priority) {
    TheQueue().Add(work, priority);
}

bool LoadThread::Take(Work& work) {
    return TheQueue().Take(work);
}

void LoadThread::MarkRan(Work& work) {
    TheQueue().MarkRan(work);
}

void LoadThread::AwaitRan(Work& work) {
    TheQueue().AwaitRan(work);
}

int LoadThread::PriorityOf(const Work& work) {
    return TheQueue().PriorityOf(work);
}

void LoadThread::SetPriority(Work& work, int priority) {
    TheQueue().SetPriority(work, priority);
}

void LoadThread::SetHeld(bool held) {
    TheQueue().SetHeld(held);
}

}  // namespace Engine

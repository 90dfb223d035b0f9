#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

/// The one thread that loads files for the main thread: it opens bundles and reads files for the
/// host alike. Work is taken by priority, highest first, and in the order it was added among
/// equals; once run, its hand-over is posted to the main thread for the start of the next frame.
/// The thread starts with the first work and stops at shutdown, dropping what it has not begun.
///
/// Work that is abandoned before the thread takes it is skipped, and nothing is handed over.
/// Everything here may be called from the main thread; `Work::Run` runs on the load thread, or on
/// the main thread through `Take`.
class LoadThread {
public:
    /// The lowest priority: such work waits until nothing else is queued.
    static constexpr int background = -2147483647 - 1;

    class Work {
    public:
        virtual ~Work() = default;

        /// Does the loading. Load thread, or whoever took the work.
        virtual void Run() = 0;
        /// Gives the result to its owner. Main thread, after `Run`, unless abandoned.
        virtual void HandOver() = 0;
        /// Tells the work that it will never run: the application is shutting down. Called on
        /// the main thread while the thread is stopped.
        virtual void Drop() {}

        /// Set from the main thread once nobody wants the result any more.
        std::atomic<bool> abandoned = false;

    private:
        friend class LoadQueue;
        enum class State { Queued, Running, Ran };
        // Guarded by the thread's mutex.
        int priority = 0;
        std::uint64_t order = 0;
        State state = State::Queued;
    };

    static void Add(const std::shared_ptr<Work>& work, int priority);
    /// Takes the work from the queue if the thread has not taken it yet; the caller then runs it.
    static bool Take(Work& work);
    /// After the taker ran it.
    static void MarkRan(Work& work);
    /// Returns once the thread has run the work, or dropped it.
    static void AwaitRan(Work& work);

    static int PriorityOf(const Work& work);
    /// Takes effect while the work is queued.
    static void SetPriority(Work& work, int priority);

    /// While held (counted), the thread takes no work, so that a batch that is queued together is
    /// taken in the order of its priorities.
    static void SetHeld(bool held);
};

}  // namespace Engine

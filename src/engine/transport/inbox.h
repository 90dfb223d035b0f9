#pragma once

#include <atomic>
#include <deque>
#include <mutex>

namespace Engine {

/// What a network thread hands to the main thread. Any thread may `Push`; one thread takes. While
/// it is empty, `Take` costs one atomic load: no lock and no allocation, so an idle connection is
/// free for the frame loop.
template <class T>
class Inbox {
public:
    void Push(T item) {
        const std::lock_guard lock(mutex);
        items.push_back(std::move(item));
        count.store(items.size(), std::memory_order_release);
    }

    /// Takes the oldest item into `item`; false when there is none.
    bool Take(T& item) {
        if (count.load(std::memory_order_acquire) == 0) return false;
        const std::lock_guard lock(mutex);
        if (items.empty()) return false;
        item = std::move(items.front());
        items.pop_front();
        count.store(items.size(), std::memory_order_release);
        return true;
    }

    bool Empty() const { return count.load(std::memory_order_acquire) == 0; }
    /// How many items wait. A taker that takes no more than this takes only what had come when it
    /// asked, however fast more comes.
    std::size_t Size() const { return count.load(std::memory_order_acquire); }

private:
    std::mutex mutex;
    std::deque<T> items;
    std::atomic<std::size_t> count = 0;
};

}  // namespace Engine

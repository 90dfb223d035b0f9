#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace Engine::Detail {

/// How far a connection reads ahead of the thread that takes what it read. While `bound` received
/// bytes wait to be taken, the connection's thread reads no further: the socket's receive buffer
/// fills and TCP holds the peer back. A bound of 0 reads whatever arrives.
class ReadAhead {
public:
    explicit ReadAhead(std::size_t bound) : bound(bound) {}

    /// On the connection's thread: `size` more bytes wait to be taken. Whether to read on; if not,
    /// reading is held until `Taken` asks for it to resume.
    bool Received(std::size_t size) {
        if (waiting.fetch_add(size) + size < bound || bound == 0) return true;
        held = true;
        return false;
    }

    /// On the taking thread: `size` bytes were taken. Whether that brought the bytes waiting under
    /// the bound, so that the connection's thread should `Resume`.
    bool Taken(std::size_t size) {
        const std::size_t before = waiting.fetch_sub(size);
        return bound > 0 && before >= bound && before - size < bound;
    }

    /// On the connection's thread: whether reading was held, which it no longer is.
    bool Resume() { return std::exchange(held, false); }

private:
    const std::size_t bound;
    bool held = false;
    std::atomic<std::size_t> waiting = 0;
};

}  // namespace Engine::Detail

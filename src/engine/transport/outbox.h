#pragma once

#include <deque>
#include <iterator>
#include <string>
#include <utility>

namespace Engine {

/// What a connection has yet to write, one message at a time, for its network thread only. The
/// message under way stays until its write ends, even when the connection ends first: the write
/// still reads from it, and its end must not take a message that was never written.
class Outbox {
public:
    void Push(std::string message) { messages.push_back(std::move(message)); }

    /// The next message to write, which is now under way; null while one is, or when there is none.
    const std::string* Start() {
        if (writing || messages.empty()) return nullptr;
        writing = true;
        return &messages.front();
    }

    /// The write under way has ended, well or not: its message leaves.
    void Finish() {
        writing = false;
        messages.pop_front();
    }

    /// Drops what waits, but for the message under way, which goes when its write ends.
    void Clear() {
        messages.erase(writing ? std::next(messages.begin()) : messages.begin(), messages.end());
    }

    bool Writing() const { return writing; }
    /// Whether everything has been written.
    bool Empty() const { return messages.empty(); }

private:
    std::deque<std::string> messages;
    bool writing = false;
};

}  // namespace Engine

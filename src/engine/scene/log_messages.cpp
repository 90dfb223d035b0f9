/*
 * Queues log lines from whichever thread writes them and hands them to listeners in the Input
 * phase. The first call of LogMessageReceived sets up the tap and the phase listener; Tell then
 * empties the queue once a frame.
 */
#include "engine/scene/log_messages.h"

#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

struct Line {
    std::string text;
    LogType type;
};

std::mutex lock;
std::vector<Line> waiting;
// Per thread, so that while listeners run, lines from other threads are still queued.
thread_local bool telling = false;

LogType TypeOf(Log::Level level) {
    switch (level) {
        case Log::Level::Error: return LogType::Error;
        case Log::Level::Warning: return LogType::Warning;
        case Log::Level::Info: break;
    }
    return LogType::Log;
}

void Tell(Event<std::string, std::string, LogType>& event) {
    std::vector<Line> lines;
    {
        // Listeners run after the lock is released, so other threads can go on logging meanwhile.
        const std::lock_guard guard(lock);
        lines.swap(waiting);
    }
    telling = true;
    for (Line& line : lines) event.EmitGuarded(std::move(line.text), "", line.type);
    telling = false;
}

}  // namespace

Event<std::string, std::string, LogType>& LogMessageReceived() {
    static Event<std::string, std::string, LogType> event;
    static const Log::Tap tap([](Log::Level level, std::string_view text) {
        if (telling) return;
        const std::lock_guard guard(lock);
        waiting.push_back({std::string(text), TypeOf(level)});
    });
    [[maybe_unused]] static const ListenerId told =
        Frame::On(Frame::Phase::Input).Add([] { Tell(event); });
    return event;
}

}  // namespace Engine

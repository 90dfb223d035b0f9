/*
 * Passes each line to an spdlog logger on standard error and then to the live taps. Both belong to
 * one global Output, whose mutex is held by every function that touches them.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

#include "engine/base/global.h"

namespace Engine::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("[%l] %v"); }

    std::mutex mutex;
    // The "st" sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"corvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Tap*> taps;
};

spdlog::level::level_enum Translate(Level level) {
    // Indexed by the value of Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view text) {
    auto& output = Global<Output>();
    const std::lock_guard lock(output.mutex);
    output.logger.log(Translate(level), spdlog::string_view_t(text.data(), text.size()));
    // Runs apart from the logger's own level check, so the threshold doesn't affect taps. The
    // mutex is not recursive, so a tap that logged would block on it.
    for (Tap* tap : output.taps) tap->hear(level, text);
}

Tap::Tap(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    auto& output = Global<Output>();
    const std::lock_guard lock(output.mutex);
    output.taps.push_back(this);
}

Tap::~Tap() {
    auto& output = Global<Output>();
    // Waits for a Write in progress, so no other thread is still inside `hear` when the tap goes.
    const std::lock_guard lock(output.mutex);
    std::erase(output.taps, this);
}

void SetThreshold(Level level) {
    auto& output = Global<Output>();
    const std::lock_guard lock(output.mutex);
    output.logger.set_level(Translate(level));
}

}  // namespace Engine::Log

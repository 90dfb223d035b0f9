#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log: lines of `[level] text` on standard error. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Called as `Log::Info(text)` or `Log::Info("format {}", values...)`.
template <Level level>
struct Channel {
    void operator()(std::string_view text) const { Write(level, text); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first,
                    Rest&&... rest) const {
        Write(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

inline constexpr Channel<Level::Info> Info;
inline constexpr Channel<Level::Warning> Warning;
inline constexpr Channel<Level::Error> Error;

/// Hears every line for as long as it lives. `hear` runs on the thread that wrote the line, under
/// the log's lock: it may store the line, but must neither log nor call Lua.
class Tap {
public:
    explicit Tap(std::function<void(Level, std::string_view)> hear);
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;
    ~Tap();

private:
    friend void Write(Level level, std::string_view text);

    std::function<void(Level, std::string_view)> hear;
};

/// Keeps lines below `level` off standard error. Taps still hear them.
void SetThreshold(Level level);

}  // namespace Engine::Log

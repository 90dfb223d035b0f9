#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

/// A failure that ends the current step and reaches Lua or the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// An error raised in Lua. `what()` is the message alone.
class LuaError final : public Error {
public:
    LuaError(const std::string& message, std::string traceback)
        : Error(message), traceback(std::move(traceback)) {}

    const std::string& Traceback() const { return traceback; }

private:
    std::string traceback;
};

/// The Lua traceback of `error`; empty when it was not raised in Lua.
std::string TracebackOf(const std::exception& error);

/// The message of `error`, followed by its traceback when it has one.
std::string Describe(const std::exception& error);

/// Logs `Describe(error)` at error level.
void Report(const std::exception& error);

/// Runs one step; an error ends it and is logged. Returns whether it ran to its end.
///
/// Never write `catch (...)` around code that may reach Lua: it would swallow Lua's own unwinding.
template <class Step>
bool Guard(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Report(error);
        return false;
    }
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/log.h"

namespace Fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Takes the input apart: a few bytes that steer the target, then pieces of it.
class Input {
public:
    explicit Input(std::string_view bytes) : rest(bytes) {}

    bool Empty() const { return rest.empty(); }
    std::uint8_t Byte() {
        if (rest.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return byte;
    }
    /// Up to `size` bytes.
    std::string_view Take(std::size_t size) {
        const std::string_view piece = rest.substr(0, size);
        rest.remove_prefix(piece.size());
        return piece;
    }
    std::string_view Rest() { return Take(rest.size()); }

private:
    std::string_view rest;
};

/// Keeps the log quiet: the targets only care whether a parser crashes or leaks.
inline void QuietLog() {
    static const bool quiet = (Engine::Log::SetThreshold(Engine::Log::Level::Error), true);
    (void)quiet;
}

}  // namespace Fuzz

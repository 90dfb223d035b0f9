/*
 * Takes one whole frame body per call from the front of the buffer and advances an offset instead
 * of erasing each frame. When the prefix or the body is incomplete, it returns nothing and leaves
 * the frame in place, so the caller can append more bytes and call again.
 */
#include "host/net/frame_reader.h"

#include <cstdint>

#include "engine/base/error.h"

namespace Corvane {

std::optional<std::string> FrameReader::Next() {
    const std::size_t available = buffer.size() - offset;
    const auto wait = [&]() -> std::optional<std::string> {
        // Moving the rest down costs no more than what was read before it: linear in all.
        if (offset > 0 && offset >= available) {
            // With 60 of 100 bytes read, the other 40 move down; with 30 read, the other 70 stay
            // where they are.
            buffer.erase(0, offset);
            offset = 0;
        }
        return std::nullopt;
    };
    if (available < PrefixSize()) return wait();
    const auto byte = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(buffer[offset + at]));
    };
    std::int64_t length = 0;
    if (prefix == Prefix::SignedBigEndian32) {
        // The signed cast turns FF FF FF FF into -1, which the check below refuses; 00 00 01 02
        // gives 258.
        length = static_cast<std::int32_t>(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
    } else {
        length = byte(0) | byte(1) << 8;
    }
    if (length < 0 || std::uint64_t(length) > limit) {
        // The offset has not moved, so further calls throw again until `Clear`.
        throw Engine::Error("a frame of {} bytes, where at most {} may come", length, limit);
    }
    if (available - PrefixSize() < std::size_t(length)) return wait();
    std::string body = buffer.substr(offset + PrefixSize(), std::size_t(length));
    offset += PrefixSize() + std::size_t(length);
    if (offset == buffer.size()) {
        buffer.clear();
        offset = 0;
    }
    return body;
}

void FrameReader::Clear() {
    buffer.clear();
    offset = 0;
}

}  // namespace Corvane

/*
 * Converts integers to and from big-endian bytes and colours to hexadecimal text. The public
 * overloads only pick the width; two templates do the work for all of them, so both directions
 * keep the same byte order.
 */
#include "host/net/socket_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace SocketUtil {
namespace {

template <class T>
std::string BigEndian(T value) {
    // Shifting is done on the unsigned type, so a negative value keeps its bit pattern: int16 -2
    // gives FF FE.
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::string bytes(sizeof(T), '\0');
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        // For four bytes the shifts are 24, 16, 8 and 0, so 300 becomes 00 00 01 2C.
        bytes[index] = static_cast<char>((bits >> (8 * (sizeof(T) - 1 - index))) & 0xFF);
    }
    return bytes;
}

template <class T>
T FromBigEndian(std::string_view bytes) {
    if (bytes.size() != sizeof(T)) return 0;
    std::make_unsigned_t<T> bits = 0;
    // The cast to uint8_t stops a byte from 0x80 up from being sign-extended over the bits already
    // gathered.
    for (const char byte : bytes)
        bits = static_cast<decltype(bits)>((bits << 8) | std::uint8_t(byte));
    return static_cast<T>(bits);
}

}  // namespace

std::string ToBytes(std::int16_t value) {
    return BigEndian(value);
}
std::string ToBytes(std::uint16_t value) {
    return BigEndian(value);
}
std::string ToBytes(std::int32_t value) {
    return BigEndian(value);
}
std::string ToBytes(std::uint32_t value) {
    return BigEndian(value);
}
std::string ToBytes(std::int64_t value) {
    return BigEndian(value);
}

std::int16_t ToShort(std::string_view bytes) {
    return FromBigEndian<std::int16_t>(bytes);
}
std::int32_t ToInt(std::string_view bytes) {
    return FromBigEndian<std::int32_t>(bytes);
}
std::int64_t ToLong(std::string_view bytes) {
    return FromBigEndian<std::int64_t>(bytes);
}

std::string ToHex(const Engine::Color& colour) {
    // nearbyint rounds half to even in the default rounding mode.
    const auto channel = [](float value) {
        // 0.5 gives 127.5, which rounds to 128 and prints as 80; the clamp keeps each channel to
        // two digits.
        return static_cast<int>(std::clamp(std::nearbyint(value * 255.0f), 0.0f, 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(colour.r), channel(colour.g),
                       channel(colour.b), channel(colour.a));
}

}  // namespace SocketUtil

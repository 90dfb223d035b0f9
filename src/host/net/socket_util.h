#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

/// Big-endian conversions for the TCP text framing. Not visible to Lua.
namespace SocketUtil {

std::string ToBytes(std::int16_t value);
std::string ToBytes(std::uint16_t value);
std::string ToBytes(std::int32_t value);
std::string ToBytes(std::uint32_t value);
std::string ToBytes(std::int64_t value);

/// The value of exactly 2, 4 or 8 bytes, high byte first; 0 for any other number of bytes.
std::int16_t ToShort(std::string_view bytes);
std::int32_t ToInt(std::string_view bytes);
std::int64_t ToLong(std::string_view bytes);

/// "RRGGBBAA" in upper-case hexadecimal, each channel times 255 rounded half to even.
std::string ToHex(const Engine::Color& colour);

}  // namespace SocketUtil

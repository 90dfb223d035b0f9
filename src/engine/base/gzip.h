#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Throws on a corrupt or truncated stream, and once the output passes `limit` bytes.
std::string InflateGzip(std::string_view bytes, std::size_t limit);

}  // namespace Engine

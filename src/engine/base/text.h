#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 in a `std::string`, and so are raw bytes.
namespace Engine {

/// Bytes as text: whatever is not UTF-8 becomes U+FFFD.
std::string DecodeUtf8(std::string_view bytes);
/// The same for bytes that are no longer needed: valid UTF-8 comes back as it is, uncopied.
std::string ToValidUtf8(std::string bytes);
std::string_view WithoutByteOrderMark(std::string_view text);

// Each of these puts U+FFFD in place of what is malformed.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// `text`, followed by `suffix` unless it already ends with it.
std::string WithSuffix(std::string_view text, std::string_view suffix);

/// The whole of `text` as a decimal number, or nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Engine

/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and offers small string helpers and number
 * parsing. Conversions from UTF-8 run DecodeUtf8 first, so that the unchecked utf8cpp routines
 * meet only valid input; conversions to UTF-8 go through Append, which guards single code points
 * in the same way. Trim, Split and WithoutByteOrderMark return views into the caller's text, which
 * has to outlive them.
 */
#include "engine/base/text.h"

#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The unchecked append tests nothing, so surrogates and values above U+10FFFF are swapped for
// U+FFFD first.
void Append(std::string& text, char32_t point) {
    const bool valid = point <= 0x10FFFF && !IsSurrogate(point);
    utf8::unchecked::append(valid ? point : replacement, std::back_inserter(text));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so one plus is dropped. "+-5" keeps its plus
    // and is refused; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early means trailing characters, so "12px" gives nothing, as do empty text and a
    // number out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (auto next = bytes.begin();;) {
        const auto invalid = utf8::find_invalid(next, bytes.end());
        text.append(next, invalid);
        if (invalid == bytes.end()) return text;
        Append(text, replacement);
        // A sequence that was cut short is one mistake, not one for each of its bytes.
        const auto lead = static_cast<unsigned char>(*invalid);
        // The lead byte tells how many continuation bytes may belong to the broken sequence. For
        // E2 82 41, both E2 and 82 are skipped, which gives one U+FFFD and then "A".
        int trail = lead > 0xF4 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 0;
        next = invalid + 1;
        while (trail-- > 0 && next != bytes.end() && (*next & 0xC0) == 0x80) ++next;
    }
}

std::string ToValidUtf8(std::string bytes) {
    if (utf8::find_invalid(bytes.begin(), bytes.end()) == bytes.end()) return bytes;
    return DecodeUtf8(std::string_view(bytes));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = DecodeUtf8(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = DecodeUtf8(text);
    std::u32string points;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(points));
    return points;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // A high surrogate counts only with a low one right behind it: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. A lone half stays as it is, and Append replaces it.
        if ((point & 0xFC00) == 0xD800 && i + 1 < units.size() &&
            (units[i + 1] & 0xFC00) == 0xDC00) {
            point = 0x10000 + ((point & 0x3FF) << 10) + (units[++i] & 0x3FF);
        }
        Append(text, point);
    }
    return text;
}

std::string ToUtf8(std::u32string_view points) {
    std::string text;
    for (const char32_t point : points) Append(text, point);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    // For text of blanks only, substr would get npos as its start and throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // After the last separator `end` is npos and substr takes the rest. So "a," gives "a" and
        // "", and empty text gives one empty piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes of multi-byte sequences lie outside A to Z, so UTF-8 stays intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match forever, so it leaves the text unchanged. The search resumes
    // behind each match and never rereads `to`: "aaa" with "aa" turned to "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string WithSuffix(std::string_view text, std::string_view suffix) {
    return std::string(text).append(text.ends_with(suffix) ? "" : suffix);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = Parse<double>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace Engine

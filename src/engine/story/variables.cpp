/*
 * Converts custom variables to and from text and fills the store. `Reset` parses its starting
 * texts, `TrySet` maps an engine value onto text, number or flag, and both store through `Set`.
 */
#include "engine/story/variables.h"

#include <charconv>
#include <cmath>

#include "fmt/format.h"

namespace Engine::Story {

std::string TextOf(const Variable& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    const double number = std::get<double>(value);
    // Whole numbers go through an integer, so 12.0 gives "12" while 0.5 falls to the line below.
    // The bound also keeps infinities, which equal their own floor, away from the cast.
    if (std::floor(number) == number && std::abs(number) < 1e15) {
        return fmt::format("{}", static_cast<long long>(number));
    }
    return fmt::format("{}", number);
}

Variable ParseVariable(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "3" becomes one, "3 apples" stays text. "inf" and
    // "nan" parse as well, and the finite check leaves them as text.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() &&
        std::isfinite(number)) {
        return number;
    }
    return std::string(text);
}

bool CustomVariables::TrySet(const std::string& name, const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Text: Set(name, value.Text()); return true;
        case Value::Kind::Number: Set(name, value.Number()); return true;
        case Value::Kind::Integer: Set(name, double(value.Integer())); return true;
        case Value::Kind::Bool: Set(name, value.Flag()); return true;
        default: return false;
    }
}

void CustomVariables::Reset(const OrderedMap<std::string, std::string>& initial) {
    variables = {};
    for (const auto& [name, text] : initial) Set(name, ParseVariable(text));
}

}  // namespace Engine::Story

/*
 * Implements the parts of `Value` that need other types: storing integers and text, indexing
 * tables, and describing a value as text. ToString gives the content where there is a readable
 * form and falls back to KindName, which names the kind for messages such as those of overload
 * resolution.
 */
#include "engine/base/value.h"

#include <fmt/format.h>

#include "engine/base/convert.h"
#include "engine/base/table.h"
#include "engine/base/type.h"

namespace Engine {
namespace {

// Holds the data of both Text and Bytes values. It is const, so nobody who holds the body can
// change it.
struct TextBody final : Counted {
    explicit TextBody(std::string text) : text(std::move(text)) {}
    const std::string text;
};

}  // namespace

// A double holds every integer up to 2^53 exactly. 9007199254740992 is stored as a Number, but
// 9007199254740993 would round down to it and so stays an Integer.
Value::Value(std::int64_t integer) {
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    if (integer >= -exactLimit && integer <= exactLimit) {
        kind = Kind::Number;
        payload.number = static_cast<double>(integer);
    } else {
        kind = Kind::Integer;
        payload.integer = integer;
    }
}

Value::Value(std::string text) : Value(Kind::Text, new TextBody(std::move(text))) {}

Value::Value(Bytes bytes) : Value(Kind::Bytes, new TextBody(std::move(bytes.data))) {}

// Does not check the kind: it must be Text or Bytes, as any other payload would be misread.
const std::string& Value::Text() const {
    return static_cast<const TextBody*>(payload.body)->text;
}

// Builds a Text value for each lookup, because table keys are values themselves.
Value Value::operator[](std::string_view key) const {
    if (kind != Kind::Table) Detail::ThrowMismatch("table", *this);
    return As<Table>().Get(Value(std::string(key)));
}

std::string Value::ToString() const {
    switch (kind) {
        case Kind::Bool: return Flag() ? "true" : "false";
        case Kind::Number: {
            // Whole numbers keep every digit: scripts use them as ids.
            const bool whole = std::abs(Number()) <= 0x1p53 && Number() == std::trunc(Number());
            // With .14g alone, 1e15 would read "1e+15" instead of "1000000000000000". Fractions do
            // use it, so 0.1 + 0.2 reads "0.3".
            return whole ? fmt::format("{:.0f}", Number()) : fmt::format("{:.14g}", Number());
        }
        case Kind::Integer: return std::to_string(Integer());
        case Kind::Floats: {
            const float* first = GetFloats().values.data();
            // Only as many floats as the shape has are printed, as in "(1, 2, 3)".
            const int count = Floats::LayoutOf(GetFloats().shape).count;
            return fmt::format("({})", fmt::join(first, first + count, ", "));
        }
        case Kind::Type: return GetType().name;
        case Kind::Object: return LiveObject() ? LiveObject()->ToString() : KindName();
        case Kind::Text: return Text();
        // Bytes end up here too, so their content is not printed, only "Engine.Bytes".
        default: return KindName();
    }
}

std::string Value::KindName() const {
    switch (kind) {
        case Kind::Nil: return "nil";
        case Kind::Bool: return "boolean";
        case Kind::Number:
        // Both ways of storing a number share a name, so messages do not reveal the split at 2^53.
        case Kind::Integer: return "number";
        case Kind::Floats: return Floats::LayoutOf(GetFloats().shape).name;
        case Kind::Type: return "class";
        case Kind::Object: return LiveObject() ? LiveObject()->GetType().name : "destroyed object";
        case Kind::Text: return "string";
        case Kind::Bytes: return "Engine.Bytes";
        case Kind::Function: return "function";
        case Kind::Table:
        case Kind::Several: return "table";
        case Kind::Foreign: break;
    }
    return "userdata";
}

}  // namespace Engine

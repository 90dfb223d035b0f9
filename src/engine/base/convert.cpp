/*
 * Holds the parts of value conversion that need no template. The Match functions grade how well a
 * script value suits a type, the Read functions convert it or throw, and WriteRecord turns a
 * declared record into a table. The Convert templates call them with the type, shape or range they
 * stand for. Two things persist between calls: the current reference resolver, and a nesting depth
 * that each thread counts for itself.
 */
#include "engine/base/convert.h"

#include <charconv>

#include "engine/base/error.h"

namespace Engine {
namespace {

using Kind = Value::Kind;
using Shape = Floats::Shape;

// The innermost living resolver; while it is null, a text given for a reference is a mismatch.
ReferenceResolver* resolver = nullptr;

bool IsNumber(const Value& value) {
    return value.Is(Kind::Number) || value.Is(Kind::Integer);
}

bool IsVector(Shape shape) {
    // Relies on the order of the enumerators: the vector shapes come first and Vector4 is the last
    // of them.
    return shape <= Shape::Vector4;
}

/// Reads `[1, 2]` or `{x = 1, y = 2}`. What is left out is 0, and an alpha 1.
std::array<float, 4> ReadFloatsFromTable(const Value& value, Shape shape) {
    const Floats::Layout& layout = Floats::LayoutOf(shape);
    const bool endsInOne = shape == Shape::Color || shape == Shape::Quaternion;
    std::array<float, 4> floats{0, 0, 0, endsInOne ? 1.0f : 0.0f};
    const Table table = Detail::ReadTable(value);
    for (int i = 0; i < layout.count; ++i) {
        // Positions count from 1, as in Lua. They are tried before names, so a table that has both
        // for a field gives the positional one.
        Value field = table.Get(Value(i + 1));
        if (field.IsNil()) field = value[layout.fields[i]];
        // The first two fields are required, so an empty table is refused, while a vector without
        // its third field is accepted.
        if (field.IsNil() && i < 2) Detail::ThrowMismatch(layout.name, value);
        floats[i] = field.Or(floats[i]);
    }
    return floats;
}

}  // namespace

// Resolvers form a stack linked through `outer`: the newest one is asked, and its destructor
// brings back the one before. They must therefore end in the reverse order of their creation.
ReferenceResolver::ReferenceResolver() : outer(std::exchange(resolver, this)) {}

ReferenceResolver::~ReferenceResolver() {
    resolver = outer;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    // In the short form each digit is a channel out of 15, otherwise each pair is one out of 255.
    // "#F80" gives 1, 8/15 and 0; "#FF8000" gives 1, 128/255 and 0. Alpha stays 1 unless eight
    // digits are given.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so the end pointer
        // shows whether the whole channel was read. "1G" stops after one character and is refused.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return {};
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Detail::ThrowMismatch(const std::string& expected, const Value& found) {
    throw Error("{} expected, got {}", expected, found.KindName());
}

void Detail::ThrowAt(const Value& key, const std::exception& error) {
    throw Error("[{}]: {}", key.ToString(), error.what());
}

double Detail::ReadNumber(const Value& value) {
    if (value.Is(Kind::Number)) return value.Number();
    if (!value.Is(Kind::Integer)) ThrowMismatch("number", value);
    // Beyond 2^53 an integer may be rounded to the nearest double.
    return static_cast<double>(value.Integer());
}

float Detail::ReadFloat(const Value& value) {
    const double number = ReadNumber(value);
    // Written as a negation so that NaN, for which the comparison is false, is refused together
    // with the infinities.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        throw Error("finite number expected, got {}", number);
    }
    return static_cast<float>(number);
}

std::int64_t Detail::ReadInteger(const Value& value, std::int64_t low, std::int64_t high) {
    const double number = ReadNumber(value);
    // A double must lie within the int64 range before the cast, which is undefined outside it; NaN
    // fails both comparisons. An Integer skips the double, which could cost it digits. The bounds
    // are tested after the fraction is cut, so 255.9 is accepted as 255 where the highest value is
    // 255.
    if (value.Is(Kind::Integer) || (number >= -0x1p63 && number < 0x1p63)) {
        const auto whole = value.Is(Kind::Integer) ? value.Integer() : std::int64_t(number);
        if (whole >= low && whole <= high) return whole;
    }
    throw Error("integer from {} to {} expected, got {}", low, high, value.ToString());
}

// Where a whole number is wanted, 3 fits exactly and 3.5 not at all; where a float is wanted, 3
// fits loosely and 3.5 exactly. This is how overloads of both kinds are told apart.
Fit Detail::MatchNumber(const Value& value, bool wantsWhole) {
    if (!IsNumber(value)) return Fit::None;
    const bool whole = value.Is(Kind::Integer) || value.Number() == std::trunc(value.Number());
    if (whole) return wantsWhole ? Fit::Exact : Fit::Loose;
    return wantsWhole ? Fit::None : Fit::Exact;
}

Fit Detail::MatchInteger(const Value& value, std::int64_t low, std::int64_t high) {
    const Fit fit = MatchNumber(value, true);
    if (fit != Fit::Exact) return fit;
    if (value.Is(Kind::Integer)) {
        return value.Integer() >= low && value.Integer() <= high ? fit : Fit::None;
    }
    // The upper bound of int64 is not a double: 2^63 itself is out of range.
    const double number = value.Number();
    // With 255 as `high` the test is number < 256, which for whole numbers means at most 255. With
    // the highest int64, double(high) is already 2^63 and adding 1 does not change it, so 2^63 is
    // left out.
    return number >= double(low) && number < double(high) + 1.0 ? fit : Fit::None;
}

std::int64_t Detail::ReadEnumerator(const Value& value, const Type& type) {
    if (value.Is(Kind::Text)) {
        const Property* named = type.FindProperty(value.Text());
        // An unknown name falls through to the error at the end.
        if (named) return named->constant.As<int>();
    } else {
        if (!IsNumber(value)) ThrowMismatch(type.name, value);
        const int number = value.As<int>();
        // An open enumeration takes numbers that no enumerator declares; a closed one must find
        // the number among its constants.
        if (type.open) return number;
        for (const Property& enumerator : type.properties) {
            if (enumerator.constant.Number() == number) return number;
        }
    }
    throw Error("{} has no value {}", type.name, value.ToString());
}

std::array<float, 4> Detail::ReadFloats(const Value& value, Shape shape) {
    // Once this has passed, the value is a table, a colour text that parses or a group of floats
    // that fits. The result of ParseColor can therefore be dereferenced below.
    if (MatchFloats(value, shape) == Fit::None) ThrowMismatch(Floats::LayoutOf(shape).name, value);
    if (value.Is(Kind::Table)) return ReadFloatsFromTable(value, shape);
    if (value.Is(Kind::Text)) return ToValue(*ParseColor(value.Text())).GetFloats().values;
    // Called only for its check, which throws when a component is NaN or infinite.
    for (const float field : value.GetFloats().values) ReadFloat(Value(double{field}));
    return value.GetFloats().values;
}

Fit Detail::MatchFloats(const Value& value, Shape shape) {
    if (value.Is(Kind::Floats)) {
        const Shape given = value.GetFloats().shape;
        if (given == shape) return Fit::Exact;
        // Vectors of different sizes stand in for each other: a Vector3 given for a Vector2 loses
        // its third component. Other shapes must be the same.
        return IsVector(given) && IsVector(shape) ? Fit::Loose : Fit::None;
    }
    const bool spelt = shape == Shape::Color && value.Is(Kind::Text) && ParseColor(value.Text());
    return spelt || value.Is(Kind::Table) ? Fit::Loose : Fit::None;
}

Object* Detail::ReadObject(const Value& value, const Type& type) {
    Object* object = value.LiveObject();
    // Only a text goes to the resolver. What it returns must still pass the type test below.
    if (resolver && value.Is(Kind::Text)) object = resolver->Resolve(value.Text(), type).Get();
    if (!object || !object->GetType().IsA(type)) ThrowMismatch(type.name, value);
    return object;
}

Fit Detail::MatchObject(const Value& value, const Type& type) {
    const Object* object = value.LiveObject();
    if (!object || !object->GetType().IsA(type)) return Fit::None;
    // An object of a derived class fits loosely, so that an overload for its own class can be
    // preferred.
    return &object->GetType() == &type ? Fit::Exact : Fit::Loose;
}

Table Detail::ReadTable(const Value& value) {
    if (!value.Is(Kind::Table)) ThrowMismatch("table", value);
    return Table(static_cast<Table::Body*>(value.Body()));
}

std::vector<Value> Detail::ReadList(const Value& value) {
    const Table table = ReadTable(value);
    // An empty table is accepted in either form, since it has no named members that would be lost.
    if (table.GetForm() == Table::Form::Map && table.Count() > 0) {
        throw Error("list expected, got named members");
    }
    return table.Items();
}

void Detail::ReadRecord(const Value& value, const Type& type, void* record) {
    // A record that holds a list of its own kind could be given a table that holds itself.
    constexpr int maxDepth = 100;
    static thread_local int depth = 0;
    // The destructor lowers the depth on every way out, also when a nested member throws;
    // otherwise later records on this thread would start too deep.
    struct Level {
        Level() { ++depth; }
        ~Level() { --depth; }
    } const level;
    if (depth > maxDepth) throw Error("{} is nested too deeply", type.name);

    if (!value.Is(Kind::Table)) ThrowMismatch(type.name, value);
    type.ApplyMembers(record, ReadTable(value));
}

Value Detail::WriteRecord(const Type& type, const void* record) {
    if (type.name.empty()) throw Error("a value of an undeclared type cannot reach a script");
    std::vector<Table::Entry> entries;
    for (const Property& property : type.properties) {
        // Static properties belong to the type and not to this record, so they are left out of the
        // table.
        if (property.isStatic) continue;
        entries.emplace_back(Value(property.name), property.Get(const_cast<void*>(record)));
    }
    return ToValue(Table::Map(std::move(entries)));
}

Fit Convert<std::string>::Match(const Value& value) {
    return IsNumber(value) ? Fit::Loose : Detail::ExactIf(value.Is(Kind::Text));
}

std::string Convert<std::string>::From(const Value& value) {
    if (Match(value) == Fit::None) Detail::ThrowMismatch(Name(), value);
    return value.ToString();
}

Fit Convert<Bytes>::Match(const Value& value) {
    return value.Is(Kind::Text) ? Fit::Loose : Detail::ExactIf(value.Is(Kind::Bytes));
}

Bytes Convert<Bytes>::From(const Value& value) {
    if (Match(value) == Fit::None) Detail::ThrowMismatch("Engine.Bytes", value);
    return {value.Text()};
}

Fit Convert<Type>::Match(const Value& value) {
    return value.Is(Kind::Text) ? Fit::Loose : Detail::ExactIf(value.Is(Kind::Type));
}

const Type& Convert<Type>::From(const Value& value) {
    if (value.Is(Kind::Type)) return value.GetType();
    if (!value.Is(Kind::Text)) Detail::ThrowMismatch("class", value);
    const Type* type = Types().Find(value.Text());
    if (!type) throw Error("there is no type \"{}\"", value.Text());
    return *type;
}

Results Convert<Results>::From(const Value& value) {
    // A value of any other kind counts as a single result. Several has a table's body under a kind
    // of its own, which keeps a list returned as one result apart from many results.
    if (!value.Is(Kind::Several)) return {value};
    const std::vector<Value> items = Table(static_cast<Table::Body*>(value.Body())).Items();
    return {items.begin(), items.end()};
}

Value Convert<Results>::To(const Results& results) {
    return {Kind::Several, Table::List(results).GetBody()};
}

}  // namespace Engine

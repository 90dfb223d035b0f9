/*
 * Defines how each C++ type crosses to and from a script value. ToValue picks the Convert
 * specialisation at compile time, and containers call the one for their element type, so nested
 * types combine without further code. The templates stay thin and leave most checks to the Detail
 * functions, which receive a type, shape or range. Match only grades a value; From makes its own
 * checks, so it can be called without Match. Remap, where it exists, changes the references inside
 * a value after cloning.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/base/maths.h"
#include "engine/base/table.h"
#include "engine/base/type.h"

/// `Convert<T>` turns a `T` into a `Value` and back:
///
///     static std::string Name();                  // for messages and the API reference
///     static Fit Match(const Value&);             // for choosing between overloads
///     static T From(const Value&);                // throws on anything unsuitable
///     static Value To(const T&);
///     static void Remap(T&, const CloneMap&);     // only if a T can hold references
///
/// A `float` is always finite and an integer always in range, so the code behind a declaration
/// need not check. A `double` takes any number. Only `Ref`, `std::optional`, `Value` and the
/// handles of functions and tables take nil.
namespace Engine {

/// While one exists, a text given for a reference is a name that it resolves. Files use this.
class ReferenceResolver {
public:
    ReferenceResolver();
    ReferenceResolver(const ReferenceResolver&) = delete;
    virtual ~ReferenceResolver();

    /// Throws when `name` names no `wanted`.
    virtual Ref<Object> Resolve(const std::string& name, const Type& wanted) = 0;

private:
    // The resolver that was current before this one, or null. Copying is deleted because a copy
    // would not be linked by the constructor, yet its destructor would still change the current
    // resolver.
    ReferenceResolver* const outer;
};

/// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

namespace Detail {

[[noreturn]] void ThrowMismatch(const std::string& expected, const Value& found);
// Rethrows with the key in front, so nested failures read as a path: a bad element "b" in the map
// under "a" reports "[a]: [b]: " and then the cause.
[[noreturn]] void ThrowAt(const Value& key, const std::exception& error);

constexpr Fit ExactIf(bool suits) {
    return suits ? Fit::Exact : Fit::None;
}

double ReadNumber(const Value& value);
float ReadFloat(const Value& value);
// Both bounds are inclusive. A fraction is cut off here, although MatchInteger does not accept
// one.
std::int64_t ReadInteger(const Value& value, std::int64_t low, std::int64_t high);
Fit MatchNumber(const Value& value, bool wantsWhole);
/// A whole number between `low` and `high` fits an integer exactly; one beyond them fits it not at
/// all, so that a float form takes it.
Fit MatchInteger(const Value& value, std::int64_t low, std::int64_t high);
std::int64_t ReadEnumerator(const Value& value, const Type& type);
// Four floats come back whatever the shape; those past the shape's own count are to be ignored.
std::array<float, 4> ReadFloats(const Value& value, Floats::Shape shape);
Fit MatchFloats(const Value& value, Floats::Shape shape);
// Gives a live object of `type` or a class derived from it; it throws rather than return null, so
// callers can dereference the result.
Object* ReadObject(const Value& value, const Type& type);
Fit MatchObject(const Value& value, const Type& type);
Table ReadTable(const Value& value);
// The items in order. A table with named members is refused, since they would be lost.
std::vector<Value> ReadList(const Value& value);
// `record` must point to an object of the very C++ type that `type` describes; the void pointer
// allows no check.
void ReadRecord(const Value& value, const Type& type, void* record);
Value WriteRecord(const Type& type, const void* record);

// Covers std::map and std::unordered_map alike. A set has no mapped_type and so does not count.
template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
};

// Asks whether Convert<T> has a Remap, not whether references are present. Declared records always
// have one, and so does a vector of floats, where it does nothing.
template <class T>
concept HoldsReferences = requires(T& value, const CloneMap& clones) {
    Convert<T>::Remap(value, clones);
};

// Does nothing for a type without a Remap, such as a number, so containers can call it for any
// element.
template <class T>
void Remap(T& value, const CloneMap& clones) {
    if constexpr (HoldsReferences<T>) Convert<T>::Remap(value, clones);
}

/// Converts an element of a table; an error names its key.
template <class T>
T ReadElement(const Value& key, const Value& element) {
    try {
        return element.As<T>();
    } catch (const std::exception& error) {
        ThrowAt(key, error);
    }
}

// Serves the vectors, colours, rectangles and quaternions, which differ only in shape. Reading
// goes through an array of four floats, from which FromFloats takes as many as the type has.
template <class T, Floats::Shape shapeOfT>
struct ConvertFloats {
    static constexpr Floats::Shape shape = shapeOfT;

    static std::string Name() { return Floats::LayoutOf(shape).name; }
    static Fit Match(const Value& value) { return MatchFloats(value, shape); }
    static T From(const Value& value) { return FromFloats(ReadFloats(value, shape)); }
    static T FromFloats(const std::array<float, 4>& v) {
        if constexpr (shape == Floats::Shape::Vector2) {
            return {v[0], v[1]};
        } else if constexpr (shape == Floats::Shape::Vector3) {
            return {v[0], v[1], v[2]};
        } else {
            return {v[0], v[1], v[2], v[3]};
        }
    }
    static Value To(const T& value) {
        if constexpr (shape == Floats::Shape::Vector2) {
            return Value(Floats{{value.x, value.y}, shape});
        } else if constexpr (shape == Floats::Shape::Vector3) {
            return Value(Floats{{value.x, value.y, value.z}, shape});
        } else {
            // Takes the four members in the order of their declaration, whatever their names. One
            // branch thus serves every type with four floats, provided that order is the one
            // FromFloats fills.
            const auto& [a, b, c, d] = value;
            return Value(Floats{{a, b, c, d}, shape});
        }
    }
};

}  // namespace Detail

template <class T>
Value ToValue(const T& value) {
    // A string literal arrives as an array such as char[6], which Convert has no form for, so
    // Value takes it directly.
    if constexpr (std::is_array_v<T>) {
        return Value(value);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else {
        return Convert<T>::To(value);
    }
}

/// Any type that no specialisation covers is a declared record: a plain table, by copy.
template <class T>
struct Convert {
    static std::string Name() { return TypeOf<T>().name; }
    // Every table fits, whatever its members, so this cannot tell apart two overloads that take
    // different records.
    static Fit Match(const Value& value) { return Detail::ExactIf(value.Is(Value::Kind::Table)); }
    static T From(const Value& value) {
        // Braces give the members their default values before the table is applied.
        T record{};
        Detail::ReadRecord(value, TypeOf<T>(), &record);
        return record;
    }
    static Value To(const T& record) { return Detail::WriteRecord(TypeOf<T>(), &record); }
    static void Remap(T& record, const CloneMap& clones) {
        // The record is both source and target, because its references are changed in place.
        TypeOf<T>().CopySaved(&record, &record, clones);
    }
};

template <>
struct Convert<Value> {
    static std::string Name() { return "any"; }
    // Loose, so that an overload whose parameter fits the value exactly can be preferred to one
    // that takes anything.
    static Fit Match(const Value&) { return Fit::Loose; }
    // Returns the argument itself, so the result is valid only as long as that value is.
    static const Value& From(const Value& value) { return value; }
    static Value To(const Value& value) { return value; }
};

template <>
struct Convert<bool> {
    static std::string Name() { return "boolean"; }
    static Fit Match(const Value& value) { return Detail::ExactIf(value.Is(Value::Kind::Bool)); }
    static bool From(const Value& value) {
        // Lua's rule of truth does not apply here: nil or a number is refused, not read as false
        // or true.
        if (!value.Is(Value::Kind::Bool)) Detail::ThrowMismatch(Name(), value);
        return value.Flag();
    }
    static Value To(bool flag) { return Value(flag); }
};

template <std::floating_point T>
struct Convert<T> {
    static std::string Name() { return "number"; }
    static Fit Match(const Value& value) { return Detail::MatchNumber(value, false); }
    static T From(const Value& value) {
        // Most arguments are plain numbers in range, which need no call.
        if (value.Is(Value::Kind::Number)) {
            const double number = value.Number();
            // For a float, NaN and infinity fail this test and go on to ReadFloat, which throws. A
            // double returns here with any number, those two included.
            if (!std::is_same_v<T, float> || std::abs(number) <= std::numeric_limits<float>::max())
                return static_cast<T>(number);
        }
        if constexpr (std::is_same_v<T, float>) {
            return Detail::ReadFloat(value);
        } else {
            // Reached by an Integer, which is converted, and by other kinds, which throw.
            return Detail::ReadNumber(value);
        }
    }
    static Value To(T number) { return Value(static_cast<double>(number)); }
};

/// A fraction is cut off.
template <std::integral T>
struct Convert<T> {
    using Limits = std::numeric_limits<T>;
    // The bounds travel as int64, so an unsigned 64-bit type is capped at the highest int64 and
    // not at its own maximum. Narrower types keep theirs, such as 255 for an unsigned byte.
    static constexpr auto high =
        sizeof(T) == 8 ? INT64_MAX : static_cast<std::int64_t>(Limits::max());

    static std::string Name() { return "integer"; }
    static Fit Match(const Value& value) {
        // The lower bound of an unsigned type is 0, so a negative number does not fit it.
        return Detail::MatchInteger(value, Limits::min(), high);
    }
    static T From(const Value& value) {
        return static_cast<T>(Detail::ReadInteger(value, Limits::min(), high));
    }
    static Value To(T number) {
        // Integers of up to 32 bits are exact as doubles. A 64-bit one could lose digits beyond
        // 2^53, so it keeps the Integer kind.
        if constexpr (sizeof(T) == 8) {
            return Value(static_cast<std::int64_t>(number));
        } else {
            return Value(static_cast<double>(number));
        }
    }
};

/// A declared enumerator, by number or by name. Other numbers only suit an open enumeration.
template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static std::string Name() { return TypeOf<T>().name; }
    static Fit Match(const Value& value) {
        // Neither the name nor the number is compared with the declared enumerators here, so From
        // may still throw after a match.
        return value.Is(Value::Kind::Text) ? Fit::Loose : Detail::MatchNumber(value, true);
    }
    static T From(const Value& value) {
        // The number passes through int on the way, so the enumerators have to lie within its
        // range.
        return static_cast<T>(Detail::ReadEnumerator(value, TypeOf<T>()));
    }
    static Value To(T enumerator) { return Value(static_cast<std::int64_t>(enumerator)); }
};

/// A number is taken as its text, as Lua does.
template <>
struct Convert<std::string> {
    static std::string Name() { return "string"; }
    static Fit Match(const Value& value);
    static std::string From(const Value& value);
    static Value To(std::string text) { return Value(std::move(text)); }
};

/// For parameters: the argument is a string that lives until the call returns.
template <>
struct Convert<std::string_view> : Convert<std::string> {
    // Copies the text, since the viewed characters may be gone before the value is. From is
    // inherited and returns a std::string, which must outlive any view taken of it.
    static Value To(std::string_view text) { return Value(std::string(text)); }
};

/// For results.
template <>
struct Convert<const char*> : Convert<std::string> {};

// Bytes fit exactly and text loosely. Numbers are refused, unlike for a string parameter.
template <>
struct Convert<Bytes> {
    static std::string Name() { return "Engine.Bytes|string"; }
    static Fit Match(const Value& value);
    static Bytes From(const Value& value);
    static Value To(Bytes bytes) { return Value(std::move(bytes)); }
};

template <>
struct Convert<Vector2> : Detail::ConvertFloats<Vector2, Floats::Shape::Vector2> {};
template <>
struct Convert<Vector3> : Detail::ConvertFloats<Vector3, Floats::Shape::Vector3> {};
template <>
struct Convert<Vector4> : Detail::ConvertFloats<Vector4, Floats::Shape::Vector4> {};
// The one shape that also takes a text, such as "#FF8000".
template <>
struct Convert<Color> : Detail::ConvertFloats<Color, Floats::Shape::Color> {};
template <>
struct Convert<Rect> : Detail::ConvertFloats<Rect, Floats::Shape::Rect> {};
template <>
struct Convert<Quaternion> : Detail::ConvertFloats<Quaternion, Floats::Shape::Quaternion> {};

/// A class table, or a type's full name.
template <>
struct Convert<Type> {
    static std::string Name() { return "table"; }
    static Fit Match(const Value& value);
    static const Type& From(const Value& value);
    static Value To(const Type& type) { return Value(type); }
};

// From never returns null, because nil is refused as a mismatch. Only To knows null, which becomes
// nil.
template <>
struct Convert<const Type*> : Convert<Type> {
    static const Type* From(const Value& value) { return &Convert<Type>::From(value); }
    static Value To(const Type* type) { return type ? Value(*type) : Value(); }
};

/// A parameter of type `T&` needs a live object.
template <std::derived_from<Object> T>
struct Convert<T> {
    static std::string Name() { return TypeOf<T>().name; }
    static Fit Match(const Value& value) { return Detail::MatchObject(value, TypeOf<T>()); }
    static T& From(const Value& value) {
        // The unchecked cast relies on ReadObject, which has already tested that the object is a T
        // or derived from it.
        return static_cast<T&>(*Detail::ReadObject(value, TypeOf<T>()));
    }
    static Value To(const T& object) { return Value(&object); }
};

// Adds nil to the reference form: it matches loosely and reads as null. The const is removed
// first, so that `const T*` uses the same declared type as `T*`.
template <std::derived_from<Object> T>
struct Convert<T*> {
    static std::string Name() { return TypeOf<std::remove_const_t<T>>().name + "?"; }
    static Fit Match(const Value& value) {
        return value.IsNil() ? Fit::Loose : Convert<std::remove_const_t<T>>::Match(value);
    }
    static T* From(const Value& value) {
        return value.IsNil() ? nullptr : &Convert<std::remove_const_t<T>>::From(value);
    }
    static Value To(const T* object) { return Value(object); }
};

/// A reference to a destroyed object reaches Lua as nil.
template <class T, bool keepsAlive>
struct Convert<BasicRef<T, keepsAlive>> : Convert<T*> {
    using Reference = BasicRef<T, keepsAlive>;

    static Reference From(const Value& value) { return Convert<T*>::From(value); }
    static Value To(const Reference& reference) { return Value(reference.Get()); }
    static void Remap(Reference& reference, const CloneMap& clones) {
        // An empty reference stays as it is. The cast relies on Translate returning an object that
        // is still a T.
        if (reference) reference = static_cast<T*>(clones.Translate(reference.Get()));
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static std::string Name() { return Convert<T>::Name() + "?"; }
    static Fit Match(const Value& value) {
        // Nil is an exact fit here, while for a pointer or a table handle it is only a loose one.
        return value.IsNil() ? Fit::Exact : Convert<T>::Match(value);
    }
    static std::optional<T> From(const Value& value) {
        if (value.IsNil()) return std::nullopt;
        return Convert<T>::From(value);
    }
    static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        // Goes through Detail::Remap because T may have no Remap of its own, as in an optional
        // number.
        if (value) Detail::Remap(*value, clones);
    }
};

template <>
struct Convert<Table> {
    static std::string Name() { return "table?"; }
    static Fit Match(const Value& value) {
        return value.IsNil() ? Fit::Loose : Detail::ExactIf(value.Is(Value::Kind::Table));
    }
    static Table From(const Value& value) {
        // Nil gives an empty handle and any other kind that is no table throws, so code that needs
        // a table must test the handle.
        return value.IsNil() ? Table() : Detail::ReadTable(value);
    }
    // Passes on the handle's own body, whereas vectors and maps are written into a new table.
    static Value To(const Table& table) { return {Value::Kind::Table, table.GetBody()}; }
};

template <>
struct Convert<Results> {
    static std::string Name() { return "any ..."; }
    // Results are only returned, never chosen as a parameter.
    static Fit Match(const Value&) { return Fit::None; }
    /// Spreads what a declared function returned.
    static Results From(const Value& value);
    static Value To(const Results& results);
};

template <class T>
struct Convert<std::vector<T>> {
    static std::string Name() { return "(" + Convert<T>::Name() + ")[]"; }
    static Fit Match(const Value& value) { return Detail::ExactIf(value.Is(Value::Kind::Table)); }
    static std::vector<T> From(const Value& value) {
        std::vector<T> list;
        for (const Value& item : Detail::ReadList(value)) {
            // The list has grown by one for each earlier item, so its size plus one is the Lua
            // position of this item: a failure in the third is reported under key 3.
            list.push_back(Detail::ReadElement<T>(Value(double(list.size() + 1)), item));
        }
        return list;
    }
    static Value To(const std::vector<T>& list) {
        std::vector<Value> items;
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(Convert<T>::To(item));
        return ToValue(Table::List(std::move(items)));
    }
    static void Remap(std::vector<T>& list, const CloneMap& clones) {
        // Decided at compile time, so a list of plain numbers is not even walked through.
        if constexpr (Detail::HoldsReferences<T>) {
            for (T& item : list) Convert<T>::Remap(item, clones);
        }
    }
};

template <Detail::MapLike Map>
struct Convert<Map> {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static std::string Name() {
        return "table<" + Convert<Key>::Name() + ", " + Convert<Mapped>::Name() + ">";
    }
    static Fit Match(const Value& value) { return Detail::ExactIf(value.Is(Value::Kind::Table)); }
    static Map From(const Value& value) {
        Map map;
        for (const Table::Entry& entry : Detail::ReadTable(value).Entries()) {
            // Different table keys may convert to the same C++ key: 1.2 and 1.7 both become 1 in a
            // map keyed by int, and the entry read later replaces the earlier one. Only an error
            // in the mapped value is given the key's name.
            map[entry.first.As<Key>()] = Detail::ReadElement<Mapped>(entry.first, entry.second);
        }
        return map;
    }
    static Value To(const Map& map) {
        std::vector<Table::Entry> entries;
        entries.reserve(map.size());
        for (const auto& [key, mapped] : map) entries.emplace_back(ToValue(key), ToValue(mapped));
        return ToValue(Table::Map(std::move(entries)));
    }
    static void Remap(Map& map, const CloneMap& clones) {
        // Only mapped values are translated. The keys of a map are const, so references held in
        // them stay as they were.
        for (auto& entry : map) Detail::Remap(entry.second, clones);
    }
};

}  // namespace Engine

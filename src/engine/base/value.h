#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/counted.h"
#include "engine/base/object.h"

namespace Engine {

template <class T>
struct Convert;

/// Marks a string as a byte array where it crosses to or from Lua, which sees `Engine.Bytes`.
struct Bytes {
    std::string data;
};

/// One of the small float aggregates: a vector, colour, rectangle or rotation.
struct Floats {
    enum class Shape : std::uint8_t { Vector2, Vector3, Vector4, Color, Rect, Quaternion };

    /// The name and the field names that scripts and files know a shape by.
    struct Layout {
        const char* name;
        int count;
        const char* fields[4];
    };
    static constexpr Layout layouts[] = {
        {"Engine.Vector2", 2, {"x", "y"}},
        {"Engine.Vector3", 3, {"x", "y", "z"}},
        {"Engine.Vector4", 4, {"x", "y", "z", "w"}},
        {"Engine.Color", 4, {"r", "g", "b", "a"}},
        {"Engine.Rect", 4, {"x", "y", "width", "height"}},
        {"Engine.Quaternion", 4, {"x", "y", "z", "w"}},
    };
    static constexpr const Layout& LayoutOf(Shape shape) { return layouts[int(shape)]; }

    std::array<float, 4> values;
    Shape shape;
};

/// Anything that can stand in a Lua variable or a JSON file. It is the one form in which arguments,
/// results and saved settings travel; `convert.h` turns it into C++ types and back.
class Value {
public:
    enum class Kind : std::uint8_t {
        Nil,
        Bool,
        Number,
        Integer,  ///< A whole number too large for a double to hold exactly.
        Floats,
        Type,
        Object,
        Text,
        Bytes,
        Function,
        Table,
        Several,  ///< The results of a call that returns more or fewer than one.
        Foreign,  ///< A Lua value that the host can only hand back.
    };

    Value() {}
    explicit Value(bool flag) : kind(Kind::Bool) { payload.flag = flag; }
    explicit Value(double number) : kind(Kind::Number) { payload.number = number; }
    explicit Value(std::int64_t integer);
    explicit Value(int number) : Value(static_cast<double>(number)) {}
    explicit Value(const Floats& floats) : kind(Kind::Floats) { payload.floats = floats; }
    explicit Value(const Type& type) : kind(Kind::Type) { payload.type = &type; }
    explicit Value(std::string text);
    explicit Value(const char* text) : Value(std::string(text)) {}
    explicit Value(Bytes bytes);
    /// Null gives nil.
    explicit Value(const Object* object) : kind(object ? Kind::Object : Kind::Nil) {
        if (object) (payload.anchor = Detail::AnchorOf(*object))->Retain();
    }
    /// For the handles of the kinds from `Function` on. Null gives nil.
    Value(Kind kind, Counted* body) : kind(body ? kind : Kind::Nil) {
        if (body) (payload.body = body)->Retain();
    }

    Value(const Value& other) : payload(other.payload), kind(other.kind) {
        if (kind >= Kind::Object) {
            kind == Kind::Object ? payload.anchor->Retain() : payload.body->Retain();
        }
    }
    Value(Value&& other) noexcept
        : payload(other.payload), kind(std::exchange(other.kind, Kind::Nil)) {}
    Value& operator=(Value other) noexcept {
        std::swap(payload, other.payload);
        std::swap(kind, other.kind);
        return *this;
    }
    ~Value() {
        if (kind >= Kind::Object) {
            kind == Kind::Object ? payload.anchor->Drop() : payload.body->Drop();
        }
    }

    Kind GetKind() const { return kind; }
    bool Is(Kind wanted) const { return kind == wanted; }
    bool IsNil() const { return kind == Kind::Nil; }

    /// The value as a C++ type. Throws when it is something else. Needs `convert.h`.
    template <class T>
    T As() const {
        return Convert<T>::From(*this);
    }
    /// The same, but nil gives `fallback`.
    template <class T>
    T Or(T fallback) const {
        return IsNil() ? std::move(fallback) : As<T>();
    }

    /// A member of a table, nil when it has none. Throws when this is no table.
    Value operator[](std::string_view key) const;

    /// The value as Lua's `tostring` would write it.
    std::string ToString() const;
    /// What it is, for an error message: "number", "Engine.Image", "destroyed object".
    std::string KindName() const;

    // The payloads, unchecked: each is only for a value that is known to be of its kind.
    bool Flag() const { return payload.flag; }
    double Number() const { return payload.number; }
    std::int64_t Integer() const { return payload.integer; }
    const Floats& GetFloats() const { return payload.floats; }
    const Type& GetType() const { return *payload.type; }
    Detail::Anchor& GetAnchor() const { return *payload.anchor; }
    const std::string& Text() const;  ///< Also the content of `Bytes`.
    Counted* Body() const { return payload.body; }

    /// The object if this is one and it is alive; null for every other value.
    Object* LiveObject() const { return kind == Kind::Object ? payload.anchor->object : nullptr; }

private:
    union Payload {
        bool flag;
        double number;
        std::int64_t integer;
        Floats floats;
        const Type* type;
        Detail::Anchor* anchor;
        Counted* body;
    };

    Payload payload{};
    Kind kind = Kind::Nil;
};

/// As the last parameter of a declared function, it takes all remaining arguments.
using Arguments = std::span<const Value>;

/// The results of a call. Returned from a declared function, Lua gets them one by one.
struct Results : std::vector<Value> {
    using std::vector<Value>::vector;

    /// Nil when there is none.
    Value First() const { return empty() ? Value() : front(); }
};

/// The results of a call as one list, which Lua gets as one table; none stays none.
inline std::optional<std::vector<Value>> AsList(std::optional<Results> results) {
    if (!results) return std::nullopt;
    return std::move(*results);
}

}  // namespace Engine

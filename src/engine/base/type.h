#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/value.h"

namespace Engine {

class Table;

/// Who may use a declared member.
enum Access : unsigned {
    Saved = 1,     ///< Files set it, clones copy it, animations drive it.
    Scripted = 2,  ///< Lua sees it.
    ReadOnly = 4,  ///< Lua cannot assign it.
    ByName = 8,    ///< Only events and messages that name it reach it.
    Derived = 16,  ///< Another form of a saved setting: files may use it, clones skip it.
};

constexpr Access operator|(Access a, Access b) {
    return static_cast<Access>(unsigned(a) | unsigned(b));
}

/// How well a value suits a parameter; the overload that suits best is called.
enum class Fit { None, Loose, Exact };

/// What a declaration knows about the C++ type of a parameter, result or property.
struct ValueType {
    std::string (*name)();  ///< As a LuaLS annotation writes it.
    Fit (*match)(const Value&);
};

/// A binding's own fast form of a member, which the `Roads` of a declaration (see `declare.h`) made
/// from it. Only the binding defines `DirectRoad`; null where it made none.
struct DirectRoad;
using Road = const DirectRoad*;

/// Pairs each object that is being cloned with its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { pairs.emplace_back(&original, &copy); }
    /// Call it once, between the last `Add` and the first `Translate`.
    void Seal();
    /// The copy of `object`, or `object` itself when it lies outside what is being cloned.
    Object* Translate(Object* object) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs;
};

/// A declared field or property. `self` is an `Object*`, the address of a record, or null for a
/// static one.
struct Property {
    std::string name;
    Access access = Scripted;
    bool isStatic = false;
    const ValueType* type = nullptr;
    Value (*get)(void* self) = nullptr;
    void (*set)(void* self, const Value& value) = nullptr;  ///< Null when it cannot be written.
    void (*copy)(const void* from, void* to, const CloneMap& clones) = nullptr;
    Value constant;  ///< The value when there is no `get`.
    const Type* owner = nullptr;
    Road getRoad = nullptr;
    Road setRoad = nullptr;

    Value Get(void* self) const { return get ? get(self) : constant; }
};

/// One form of a declared method.
struct Overload {
    std::span<const ValueType* const> parameters;
    bool variadic = false;  ///< Takes any further arguments after `parameters`.
    const ValueType* result = nullptr;
    /// Reads one value for each of `parameters`, whatever the size of `arguments`.
    Value (*call)(Object* self, Arguments arguments) = nullptr;
    std::vector<std::string> parameterNames;
    Road road = nullptr;  ///< For exactly `parameters`.
};

struct Method {
    std::string name;
    Access access = Scripted;
    bool isStatic = false;
    std::vector<Overload> overloads;
    const Type* owner = nullptr;

    bool Accepts(Arguments arguments) const;

    /// Calls the form that suits `arguments` best; missing ones count as nil.
    Value Call(Object* self, Arguments arguments) const {
        const Overload& first = overloads.front();
        if (overloads.size() == 1 && arguments.size() == first.parameters.size()) {
            return first.call(self, arguments);
        }
        return Resolve(self, arguments);
    }

private:
    Value Resolve(Object* self, Arguments arguments) const;
};

/// The one declaration of a type, made with `declare.h`. Files, cloning, calls by name, the Lua
/// binding and the API reference all read it.
class Type {
public:
    enum class Kind { Class, Record, Enumeration, Module };

    std::string name;  ///< The full path that scripts and files use; empty until declared.
    Kind kind = Kind::Class;
    bool hidden = false;  ///< Scripts cannot name it.
    bool open = false;    ///< An enumeration that also takes numbers it has no name for.
    const Type* base = nullptr;
    std::deque<Property> properties;  ///< Its own, without those of `base`.
    std::deque<Method> methods;
    std::vector<const Type*> companions;  ///< Components that are added before one of this type.
    Object* (*create)() = nullptr;
    bool (*isInstance)(const Object*) = nullptr;

    std::string_view ShortName() const;

    bool IsA(const Type& other) const {
        const Type* type = this;
        while (type && type != &other) type = type->base;
        return type != nullptr;
    }

    /// Searches the bases too. Null when there is none.
    const Property* FindProperty(std::string_view member) const;
    const Method* FindMethod(std::string_view member) const;

    /// The name of an enumeration's value, or the number as text when it has none.
    std::string EnumeratorName(std::int64_t value) const;

    /// A default-constructed object. Throws when the class has no such constructor.
    Object* Create() const;

    /// Sets one saved setting. Errors name the type and the setting.
    void SetSaved(void* self, std::string_view setting, const Value& value) const;
    /// Sets what the members of a file's object give: the saved settings of a class, or the
    /// fields of a record. They are set in the order of the declaration, its bases' first, not in
    /// the members' order, so that a setting that depends on another (a value within its range)
    /// reads the same wherever it stands. A member whose name begins with "$" is always the
    /// setting named by the rest, so that no name is reserved; `own` names the members that are
    /// the file's own and no settings. A member that names nothing, or a setting given both ways,
    /// is an error.
    void ApplyMembers(void* self, const Table& members,
                      std::span<const std::string_view> own = {}) const;
    /// Copies every saved setting, with references to cloned objects turned to their copies.
    void CopySaved(const void* from, void* to, const CloneMap& clones) const;
};

template <class T>
Type& TypeOf() {
    static Type* const type = new Type();
    return *type;
}

/// The name of an enumerator, or its number when it has none.
template <class Enum>
std::string NameOf(Enum value) {
    return TypeOf<Enum>().EnumeratorName(static_cast<std::int64_t>(value));
}

/// Every declared type. Declare them all before the first Lua state is bound.
class TypeRegistry {
public:
    void Add(Type& type, std::string_view name, Type::Kind kind);

    /// Null when no type has that full name.
    Type* Find(std::string_view name) const;
    /// The most derived declared class that `object` is an instance of.
    const Type& Of(const Object& object) const;
    /// Sorted by name.
    const std::vector<Type*>& All() const { return types; }

private:
    std::vector<Type*> types;
};

TypeRegistry& Types();

/// A C++ class's name without its namespaces, for messages.
std::string ClassName(const std::type_info& type);

}  // namespace Engine

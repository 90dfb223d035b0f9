#pragma once

#include <initializer_list>

#include "engine/base/thunks.h"

/// The vocabulary of the declarations: `engine/script/declare.h` gives it to each folder's
/// `types.cpp`.
namespace Engine {

namespace Detail {

struct PropertyRoads {
    Road get = nullptr;
    Road set = nullptr;
};

void AddMethod(Type& type, std::string_view signature, const Form& form, Road road, bool isStatic,
               Access access);
void AddProperty(Type& type, std::string_view name, const Accessors& accessors, PropertyRoads roads,
                 bool isStatic, Access access);
void AddConstant(Type& type, std::string_view name, const ValueType& valueType, Value value);
/// The module of that name, declared when it is new.
Type& ModuleType(std::string_view name);

template <class T, class... Args>
auto Construct(Args... arguments) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return Make<T>(std::forward<Args>(arguments)...);
    } else {
        return T{std::forward<Args>(arguments)...};
    }
}

}  // namespace Detail

/// Gives no member a road of its own, so that each takes the binding's general one. A binding with
/// direct roads supplies a type with the same three functions, which each folder above this one
/// declares with (see `engine/script/declare.h`).
struct NoRoads {
    template <class Owner, class F>
    static Road Method() {
        return nullptr;
    }
    template <class Owner, auto getter, auto setter>
    static Detail::PropertyRoads Property() {
        return {};
    }
    template <class Owner, auto member>
    static Detail::PropertyRoads Field() {
        return {};
    }
};

/// Adds members to the declaration of `T`, which is void for a module, and has `Roads` make each
/// one's direct road.
///
/// A method's name may list its parameters' names for the API reference: "SetActive(on)". Several
/// declarations under one name are overloads. A `Ref` or `std::optional` parameter may be left out
/// by the caller; a `T&` may not.
template <class T, class Roads>
class BasicMembers {
public:
    using Members = BasicMembers;

    explicit BasicMembers(Type& type) : type(type) {}

    /// A member function, or a free function whose first parameter is the object.
    template <auto function>
    Members& Method(std::string_view name, Access access = Scripted) {
        return Add<T, Detail::Pointer<function>>(name, access);
    }
    /// A lambda without captures whose first parameter is the object.
    template <class Lambda>
    Members& Method(std::string_view name, Lambda, Access access = Scripted) {
        return Add<T, Detail::Lambda<Lambda>>(name, access);
    }

    template <auto function>
    Members& Static(std::string_view name) {
        return Add<void, Detail::Pointer<function>>(name, Scripted);
    }
    template <class Lambda>
    Members& Static(std::string_view name, Lambda) {
        return Add<void, Detail::Lambda<Lambda>>(name, Scripted);
    }

    /// `New` in Lua.
    template <class... Args>
    Members& Constructor(std::string_view name = "New") {
        return Static<&Detail::Construct<T, Args...>>(name);
    }

    /// A data member. Lua gets a live view of a list, a map or an `Event`.
    template <auto member>
    Members& Field(std::string_view name, Access access = Scripted) {
        return Add(name, Detail::FieldThunks<T, member>::Make(), Roads::template Field<T, member>(),
                   false, access);
    }
    template <auto variable>
    Members& StaticField(std::string_view name, Access access = Scripted) {
        return Add(name, Detail::FieldThunks<void, variable>::Make(),
                   Roads::template Field<void, variable>(), true, access);
    }

    /// A getter and perhaps a setter: member functions, or free ones that take the object first.
    template <auto getter, auto setter = nullptr>
    Members& Property(std::string_view name, Access access = Scripted) {
        return Add(name, Detail::PropertyThunks<T, getter, setter>::Make(),
                   Roads::template Property<T, getter, setter>(), false, access);
    }
    template <auto getter, auto setter = nullptr>
    Members& StaticProperty(std::string_view name) {
        return Add(name, Detail::PropertyThunks<void, getter, setter>::Make(),
                   Roads::template Property<void, getter, setter>(), true, Scripted);
    }

    template <class Given>
    Members& Constant(std::string_view name, Given value) {
        if constexpr (std::is_convertible_v<Given, std::string_view>) {
            Detail::AddConstant(type, name, Detail::valueTypeOf<std::string>, ToValue(value));
        } else {
            Detail::AddConstant(type, name, Detail::valueTypeOf<Given>, ToValue(value));
        }
        return *this;
    }

    /// A component that is added to the scene object first, unless it has one.
    template <class Companion>
    Members& Requires() {
        type.companions.push_back(&TypeOf<Companion>());
        return *this;
    }

    /// Files can name the type, but Lua has no table for it.
    Members& Hidden() {
        type.hidden = true;
        return *this;
    }

    /// An enumeration takes any number, not only those that it names.
    Members& Open() {
        type.open = true;
        return *this;
    }

private:
    template <class Owner, class F>
    Members& Add(std::string_view name, Access access) {
        static constexpr Detail::Form form = Detail::FormOf<Owner, F>();
        Detail::AddMethod(type, name, form, Roads::template Method<Owner, F>(),
                          std::is_void_v<Owner>, access);
        return *this;
    }
    Members& Add(std::string_view name, const Detail::Accessors& accessors,
                 Detail::PropertyRoads roads, bool isStatic, Access access) {
        Detail::AddProperty(type, name, accessors, roads, isStatic, access);
        return *this;
    }

    Type& type;
};

/// Declares types under their full names ("Engine.Image", "QN.JButton", "KcpManager").
template <class Roads>
class BasicDeclarations {
public:
    template <class T>
    using Members = BasicMembers<T, Roads>;

    template <class T, class Base = Object>
    Members<T> Class(std::string_view name) {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Object, Base>);
        Type& type = TypeOf<T>();
        Types().Add(type, name, Type::Kind::Class);
        if constexpr (!std::is_same_v<T, Object>) {
            type.base = &TypeOf<Base>();
            type.isInstance = [](const Object* object) {
                return dynamic_cast<const T*>(object) != nullptr;
            };
        }
        if constexpr (requires { new T(); }) type.create = []() -> Object* { return new T(); };
        return Members<T>(type);
    }

    /// More members for a class that another folder declares.
    template <class T>
    Members<T> Extend() {
        return Members<T>(TypeOf<T>());
    }

    /// A struct that crosses by copy, as a plain table of its declared fields.
    template <class T>
    Members<T> Record(std::string_view name) {
        Types().Add(TypeOf<T>(), name, Type::Kind::Record);
        return Members<T>(TypeOf<T>());
    }

    template <class T>
    Members<void> Enum(std::string_view name,
                       std::initializer_list<std::pair<std::string_view, T>> enumerators) {
        Types().Add(TypeOf<T>(), name, Type::Kind::Enumeration);
        Members<void> members(TypeOf<T>());
        for (const auto& [label, value] : enumerators) members.Constant(label, int(value));
        return members;
    }

    /// A table of statics. Several folders may add to the same one.
    Members<void> Module(std::string_view name) { return Members<void>(Detail::ModuleType(name)); }
};

}  // namespace Engine

/*
 * Generates, for each callable or member named as a template argument, static functions with one
 * uniform signature that convert between `Value` and C++ types. Signature takes a callable apart,
 * FormOf builds the call thunk and its parameter table from that, and the two `Make` functions
 * fill an `Accessors` for a property or a field. Nothing is stored per declaration beyond pointers
 * to functions and to static tables. Throughout, a void `Owner` means static, and `self` is then
 * unused.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/base/view.h"

/// Turns C++ functions and fields into the plain function pointers that a `Type` stores.
namespace Engine::Detail {

// Being an inline variable, it is one object per type in the whole program, so pointers to it stay
// valid and can be shared.
template <class T>
inline constexpr ValueType valueTypeOf{&Convert<T>::Name, &Convert<T>::Match};

template <class... Parameters>
struct ParameterList {};

/// The result and parameters of a callable. A member function's object is its first parameter.
template <class F>
struct Signature;

// Deducing `nothrow` lets one specialization match functions with and without noexcept, which are
// different types.
template <class R, class... P, bool nothrow>
struct Signature<R (*)(P...) noexcept(nothrow)> {
    using Result = R;
    using Parameters = ParameterList<P...>;
};
template <class R, class C, class... P, bool nothrow>
struct Signature<R (C::*)(P...) noexcept(nothrow)> : Signature<R (*)(C&, P...)> {};
template <class R, class C, class... P, bool nothrow>
struct Signature<R (C::*)(P...) const noexcept(nothrow)> : Signature<R (*)(const C&, P...)> {};

// Declared only for use in decltype, so it needs no body: ParameterList<const C&, float> becomes
// ParameterList<float>.
template <class First, class... Rest>
ParameterList<Rest...> WithoutFirst(ParameterList<First, Rest...>);

/// A function known at compile time, given as a pointer or as a lambda without captures.
template <auto function>
struct Pointer : Signature<decltype(function)> {
    static constexpr auto callee = function;
};
// The unary plus turns a lambda without captures into a function pointer, whose type Signature can
// take apart.
template <class F>
struct Lambda : Signature<decltype(+F{})> {
    static constexpr F callee{};
};

template <class T>
T& Self(const void* self) {
    // An `Object` arrives as an `Object*` turned into void*, so it must be cast back to exactly
    // that before going down to `T`; a direct cast would be wrong wherever `Object` is not at the
    // start of `T`. Records arrive as their own address.
    void* address = const_cast<void*>(self);
    if constexpr (std::is_base_of_v<Object, T>) {
        return *static_cast<T*>(static_cast<Object*>(address));
    } else {
        return *static_cast<T*>(address);
    }
}

template <class T>
constexpr const ValueType* ParameterType() {
    // `Arguments` takes the raw list and void has no value, so neither has a ValueType to point
    // to.
    if constexpr (std::is_same_v<Plain<T>, Arguments> || std::is_void_v<T>) {
        return nullptr;
    } else {
        return &valueTypeOf<Plain<T>>;
    }
}

// Static storage matters here: `Form::parameters` is only a span over this array.
template <class... P>
inline constexpr std::array<const ValueType*, sizeof...(P)> parameterTypes{ParameterType<P>()...};

/// `Owner` is void for a static function.
template <class Owner, class F, class... P>
Value CallThunk([[maybe_unused]] Object* self, Arguments arguments) {
    constexpr auto indices = std::index_sequence_for<P...>();
    if constexpr (std::is_void_v<Owner>) {
        return CallWithValues<P...>(indices, arguments, F::callee);
    } else {
        return CallWithValues<P...>(indices, arguments, F::callee, *static_cast<Owner*>(self));
    }
}

/// An `Overload` before it has names. It is trivial, which keeps long declarations cheap to build.
struct Form {
    std::span<const ValueType* const> parameters;
    const ValueType* result;
    Value (*call)(Object*, Arguments);
};

template <class Owner, class F, class... P>
constexpr Form MakeForm(ParameterList<P...>) {
    return {parameterTypes<P...>, ParameterType<typename F::Result>(), &CallThunk<Owner, F, P...>};
}

// With an owner, the first parameter is the object. It travels as `self` and not among the
// arguments, so it is taken off the list.
template <class Owner, class F>
constexpr Form FormOf() {
    if constexpr (std::is_void_v<Owner>) {
        return MakeForm<Owner, F>(typename F::Parameters());
    } else {
        return MakeForm<Owner, F>(decltype(WithoutFirst(typename F::Parameters()))());
    }
}

/// A `Property` before it has a name.
struct Accessors {
    const ValueType* type = nullptr;
    Value (*get)(void*) = nullptr;
    void (*set)(void*, const Value&) = nullptr;
    void (*copy)(const void*, void*, const CloneMap&) = nullptr;
    Value (*getReadOnly)(void*) = nullptr;  ///< Where `get` would let Lua write through a view.
};

// std::invoke takes member functions as well as free functions and lambdas whose first parameter
// is the object. decltype(auto) keeps a returned reference a reference.
template <class Owner, auto callee, class... Args>
decltype(auto) InvokeOn([[maybe_unused]] const void* self, Args&&... arguments) {
    if constexpr (std::is_void_v<Owner>) {
        return callee(std::forward<Args>(arguments)...);
    } else {
        return std::invoke(callee, Self<Owner>(self), std::forward<Args>(arguments)...);
    }
}

template <class Owner, auto getter, auto setter>
struct PropertyThunks {
    using T = Plain<decltype(InvokeOn<Owner, getter>(nullptr))>;

    static Value Get(void* self) { return ToValue(InvokeOn<Owner, getter>(self)); }
    static void Set(void* self, const Value& value) {
        InvokeOn<Owner, setter>(self, Convert<T>::From(value));
    }
    static void Copy(const void* from, void* to, const CloneMap& clones) {
        // The value is a local copy, so Remap can redirect its references without touching the
        // source object.
        T value = InvokeOn<Owner, getter>(from);
        Remap(value, clones);
        InvokeOn<Owner, setter>(to, std::move(value));
    }

    static constexpr Accessors Make() {
        Accessors accessors{&valueTypeOf<T>, &Get};
        // A `setter` of nullptr marks a read-only property. Set and Copy are then never named, and
        // so never instantiated with a null callee.
        if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
            accessors.set = &Set;
            // A static property is shared by the original and its clone, so there is nothing to
            // copy.
            if constexpr (!std::is_void_v<Owner>) accessors.copy = &Copy;
        }
        return accessors;
    }
};

template <class Owner, auto member>
struct FieldThunks {
    static auto& Field([[maybe_unused]] const void* self) {
        if constexpr (std::is_void_v<Owner>) {
            return *member;
        } else {
            return Self<Owner>(self).*member;
        }
    }

    using Stored = std::remove_reference_t<decltype(Field(nullptr))>;
    using T = std::remove_const_t<Stored>;

    static constexpr bool isEvent = std::is_base_of_v<EventBase, T>;
    // A view goes back to the field through an `Object*` later on. Static fields need no object,
    // but a record offers only a bare address, so its containers are read as plain values instead.
    static constexpr bool isLive =
        !std::is_const_v<Stored> && (std::is_void_v<Owner> || std::is_base_of_v<Object, Owner>);
    static constexpr bool isViewed = isLive && requires { typename Viewed<T>::Container; };

    static auto* Reach(void* self) { return Viewed<T>::Reach(Field(self)); }

    template <bool writable>
    static Value Get(void* self) {
        if constexpr (isEvent) {
            return ToValue(Engine::Make<EventView>(static_cast<Object*>(self), Field(self)));
        } else if constexpr (isViewed) {
            // With nothing to reach, the field reads as nil and no view is made.
            if (!Reach(self)) return {};
            using Body = View<typename Viewed<T>::Container>;
            // The view gets the object and the function `Reach`, not the address found just now.
            return {Value::Kind::Table, new Body(static_cast<Object*>(self), &Reach, writable)};
        } else {
            return ToValue(Field(self));
        }
    }
    static void Set(void* self, const Value& value) {
        if constexpr (isEvent) {
            Field(self).Assign(value);
        } else {
            Field(self) = Convert<T>::From(value);
        }
    }
    static void Copy(const void* from, void* to, const CloneMap& clones) {
        if constexpr (isEvent) {
            Field(to).CopyWiring(Field(from), clones);
        } else {
            // Remap works in place on the target, so the assignment comes first and the source
            // stays unchanged. When both are the same object, only the remapping is done.
            if (from != to) Field(to) = Field(from);
            Remap(Field(to), clones);
        }
    }

    static constexpr Accessors Make() {
        Accessors accessors{&valueTypeOf<std::conditional_t<isEvent, EventView, T>>, &Get<true>};
        if constexpr (isViewed) accessors.getReadOnly = &Get<false>;
        // A const field gets neither `set` nor `copy`, since both would assign to it.
        if constexpr (!std::is_const_v<Stored>) {
            accessors.set = &Set;
            if constexpr (!std::is_void_v<Owner>) accessors.copy = &Copy;
        }
        return accessors;
    }
};

}  // namespace Engine::Detail

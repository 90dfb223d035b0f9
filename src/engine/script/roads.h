#pragma once

#include <tuple>

#include "engine/base/thunks.h"
#include "engine/script/direct_road.h"
#include "engine/script/stack_types.h"

/// The direct roads of declared members, which `declare.h` gives each declaration above
/// `engine/base`.
namespace Engine::Detail {

/// What a road trusts of its stack, the object of a method first when it has one.
template <class Owner, class... P>
struct Trusted {
    static constexpr char text[] = {'_', StackType<Plain<P>>::trusts..., '\0'};
    static constexpr bool any = ((StackType<Plain<P>>::trusts != '_') || ...);
};

template <class... P>
struct Trusted<void, P...> : Trusted<Object, P...> {
    static constexpr char text[] = {StackType<Plain<P>>::trusts..., '\0'};
};

template <class Owner>
constexpr bool hasRoads = std::is_void_v<Owner> || std::is_base_of_v<Object, Owner>;

/// Whether the stack holds `count` values, of which the first is the object on which a member is
/// called (or anything, for a static one): `self` is that object, and stays null for a static one.
/// A `count` of `LuaStack::counted` leaves out the count. While the state closes the general road
/// refuses every call: no object is found then, and a static member asks.
template <class Owner>
bool ReadSelf(lua_State* L, int count, Object*& self) {
    if (count != LuaStack::counted && LuaStack::Top(L) != count) return false;
    if constexpr (!std::is_void_v<Owner>) {
        self = LuaStack::ReadObject(L, 1, TypeOf<Owner>());
        return self != nullptr;
    }
    return LuaStack::open;
}

/// The same for a property: its general road ignores any further values, and on both roads a
/// missing one reads as nil.
template <class Owner>
bool ReadSelf(lua_State* L, Object*& self) {
    if constexpr (!std::is_void_v<Owner>) {
        self = LuaStack::ReadObject(L, 1, TypeOf<Owner>());
        return self != nullptr;
    }
    return LuaStack::open;
}

template <class Owner, class F, class... P>
struct MethodRoad {
    static constexpr int first = std::is_void_v<Owner> ? 1 : 2;
    static constexpr auto General =
        std::is_void_v<Owner> ? LuaStack::CallStatic : LuaStack::CallMethod;

    using Trusts = Trusted<Owner, P...>;

    static int Call(lua_State* L) {
        // The guard of a road that trusts some of its arguments counts them too, for nothing.
        const int count =
            Trusts::any && LuaStack::guarded ? LuaStack::counted : first - 1 + int(sizeof...(P));
        Object* self = nullptr;
        if (!ReadSelf<Owner>(L, count, self)) return General(L);
        return Read(L, self, std::index_sequence_for<P...>());
    }

    template <class... Given>
    static decltype(auto) Invoke([[maybe_unused]] Object* self, Given&&... arguments) {
        if constexpr (std::is_void_v<Owner>) {
            return std::invoke(F::callee, std::forward<Given>(arguments)...);
        } else {
            return std::invoke(F::callee, *static_cast<Owner*>(self),
                               std::forward<Given>(arguments)...);
        }
    }

    template <std::size_t... i>
    static int Read(lua_State* L, Object* self, std::index_sequence<i...>) {
        std::tuple<typename StackType<Plain<P>>::Slot...> slots;
        if (!(StackType<Plain<P>>::Read(L, first + int(i), std::get<i>(slots)) && ...)) {
            return General(L);
        }
        try {
            using R = decltype(Invoke(self, StackType<Plain<P>>::Pass(std::get<i>(slots))...));
            if constexpr (std::is_void_v<R>) {
                Invoke(self, StackType<Plain<P>>::Pass(std::get<i>(slots))...);
                return 0;
            } else {
                return StackType<Plain<R>>::Push(
                    L, Invoke(self, StackType<Plain<P>>::Pass(std::get<i>(slots))...));
            }
        } catch (const std::exception& error) {
            LuaStack::PushMethodError(L, error);
        }
        return LuaStack::Raise(L);
    }

    static constexpr DirectRoad road{&Call, Trusts::text, Trusts::any};
};

template <class Owner, class F, class... P>
Road MethodRoadOf(ParameterList<P...>) {
    if constexpr (hasRoads<Owner> && (StackType<Plain<P>>::reads && ...)) {
        return &MethodRoad<Owner, F, P...>::road;
    } else {
        return nullptr;
    }
}

/// A property or field of type `T`, which `Access` reads and writes on the object.
template <class Owner, class T, class Access>
struct PropertyRoad {
    static int Get(lua_State* L) {
        Object* self = nullptr;
        if (!ReadSelf<Owner>(L, self)) return LuaStack::GetProperty(L);
        try {
            using R = Plain<decltype(Access::Get(self))>;
            // A property is one value, even when it holds several.
            if constexpr (StackType<R>::reads && !std::is_same_v<R, Value>) {
                return StackType<R>::Push(L, Access::Get(self));
            } else {
                return LuaStack::PushValue(L, Convert<R>::To(Access::Get(self))), 1;
            }
        } catch (const std::exception& error) {
            LuaStack::PushPropertyError(L, error);
        }
        return LuaStack::Raise(L);
    }

    // Lua passes nil for the object of a static one.
    static int Set(lua_State* L) {
        Object* self = nullptr;
        typename StackType<T>::Slot slot;
        if (!ReadSelf<Owner>(L, self) || !StackType<T>::Read(L, 2, slot)) {
            return LuaStack::SetProperty(L);
        }
        try {
            Access::Set(self, StackType<T>::Pass(slot));
            return 0;
        } catch (const std::exception& error) {
            LuaStack::PushPropertyError(L, error);
        }
        return LuaStack::Raise(L);
    }

    template <bool writable>
    static PropertyRoads Make() {
        static constexpr DirectRoad getter{&Get, "", false};
        PropertyRoads roads{.get = &getter};
        if constexpr (writable && StackType<T>::reads) {
            // A static one is given nil in the object's place.
            static constexpr DirectRoad setter{&Set, Trusted<Object, T>::text, false};
            roads.set = &setter;
        }
        return roads;
    }
};

template <class Owner, auto getter, auto setter>
struct PropertyAccess {
    static decltype(auto) Get(Object* self) { return InvokeOn<Owner, getter>(self); }
    template <class Given>
    static void Set(Object* self, Given&& value) {
        InvokeOn<Owner, setter>(self, std::forward<Given>(value));
    }
};

template <class Owner, auto member>
struct FieldAccess {
    using Thunks = FieldThunks<Owner, member>;

    static decltype(auto) Get(Object* self) { return std::as_const(Thunks::Field(self)); }
    template <class Given>
    static void Set(Object* self, Given&& value) {
        Thunks::Field(self) = std::forward<Given>(value);
    }
};

}  // namespace Engine::Detail

namespace Engine {

/// What the declarations of every folder above `engine/base` give each member.
struct LuaRoads {
    template <class Owner, class F>
    static Road Method() {
        if constexpr (std::is_void_v<Owner>) {
            return Detail::MethodRoadOf<Owner, F>(typename F::Parameters());
        } else {
            return Detail::MethodRoadOf<Owner, F>(
                decltype(Detail::WithoutFirst(typename F::Parameters()))());
        }
    }

    template <class Owner, auto getter, auto setter>
    static Detail::PropertyRoads Property() {
        if constexpr (Detail::hasRoads<Owner>) {
            using T = typename Detail::PropertyThunks<Owner, getter, setter>::T;
            using Access = Detail::PropertyAccess<Owner, getter, setter>;
            return Detail::PropertyRoad<Owner, T, Access>::template Make<
                !std::is_null_pointer_v<decltype(setter)>>();
        } else {
            return {};
        }
    }

    /// Views of lists and maps, and events, keep to the general road.
    template <class Owner, auto member>
    static Detail::PropertyRoads Field() {
        using Thunks = Detail::FieldThunks<Owner, member>;
        if constexpr (Detail::hasRoads<Owner> && !Thunks::isEvent && !Thunks::isViewed) {
            using Access = Detail::FieldAccess<Owner, member>;
            return Detail::PropertyRoad<Owner, typename Thunks::T, Access>::template Make<
                !std::is_const_v<typename Thunks::Stored>>();
        } else {
            return {};
        }
    }
};

}  // namespace Engine

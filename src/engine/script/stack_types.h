#pragma once

#include "engine/script/lua_stack.h"

/// How a direct road reads a parameter of each C++ type from the Lua stack and pushes a result.
namespace Engine::Detail {

/// A type without a reader sends its member down the general road. Its results cross as a `Value`.
///
/// A reader has a `Slot` that holds what it read for the length of the call, `Read`, which gives
/// false for what it cannot take as plainly as the general road would, and `Pass`. What it
/// `trusts` (see `DirectRoad`) it reads without asking its Lua type when the road has a guard,
/// which asked: a script that calls the road past its guard gets a wrong value read as some value
/// of the right type.
template <class T>
struct StackType {
    static constexpr bool reads = false;
    template <class Given>
    static int Push(lua_State* L, Given&& value) {
        return LuaStack::PushReturned(L, Convert<T>::To(std::forward<Given>(value)));
    }
};

/// Gives the slot itself.
template <class T>
struct Slotted {
    static constexpr bool reads = true;
    static constexpr char trusts = '_';
    using Slot = T;
    static T& Pass(Slot& slot) { return slot; }
};

template <>
struct StackType<bool> : Slotted<bool> {
    static constexpr char trusts = 'b';
    static bool Read(lua_State* L, int index, bool& flag) {
        return LuaStack::ReadBoolean(L, index, flag);
    }
    static int Push(lua_State* L, bool flag) { return LuaStack::PushBoolean(L, flag), 1; }
};

/// A float must be finite, and an integer in range; a fraction is cut off, as `Convert` does.
template <class T>
requires std::is_arithmetic_v<T>
struct StackType<T> : Slotted<T> {
    static constexpr char trusts = 'n';
    static bool Read(lua_State* L, int index, T& slot) {
        double number = 0;
        if (!LuaStack::ReadNumber(L, index, number)) return false;
        if constexpr (std::is_same_v<T, float>) {
            if (!(std::abs(number) <= std::numeric_limits<float>::max())) return false;
        } else if constexpr (std::is_integral_v<T>) {
            // Exact in a double: the largest 64-bit integers take the general road.
            constexpr double low = sizeof(T) < 8         ? double(std::numeric_limits<T>::min())
                                   : std::is_signed_v<T> ? -0x1p53
                                                         : 0;
            constexpr double high = sizeof(T) < 8 ? double(std::numeric_limits<T>::max()) : 0x1p53;
            if (!(number >= low && number <= high)) return false;
        }
        slot = static_cast<T>(number);
        return true;
    }
    static int Push(lua_State* L, T number) {
        if constexpr (std::is_integral_v<T> && sizeof(T) == 8) {
            return LuaStack::PushReturned(L, ToValue(number));
        } else {
            return LuaStack::PushNumber(L, static_cast<double>(number)), 1;
        }
    }
};

template <>
struct StackType<std::string_view> : Slotted<std::string_view> {
    static constexpr char trusts = 's';
    static bool Read(lua_State* L, int index, std::string_view& text) {
        return LuaStack::ReadText(L, index, text);
    }
    static int Push(lua_State* L, std::string_view text) { return LuaStack::PushText(L, text), 1; }
};

template <>
struct StackType<std::string> : Slotted<std::string> {
    static constexpr char trusts = 's';
    static bool Read(lua_State* L, int index, std::string& slot) {
        std::string_view text;
        if (!LuaStack::ReadText(L, index, text)) return false;
        slot = text;
        return true;
    }
    static int Push(lua_State* L, const std::string& text) {
        return LuaStack::PushText(L, text), 1;
    }
};

/// For results only.
template <>
struct StackType<const char*> {
    static constexpr bool reads = false;
    static int Push(lua_State* L, const char* text) { return LuaStack::PushText(L, text), 1; }
};

template <>
struct StackType<Value> : Slotted<Value> {
    static bool Read(lua_State* L, int index, Value& value) {
        value = LuaStack::ReadValue(L, index);
        return true;
    }
    static int Push(lua_State* L, const Value& value) { return LuaStack::PushReturned(L, value); }
};

/// A vector, colour, rectangle or rotation.
template <class T>
requires std::is_same_v<decltype(Convert<T>::shape), const Floats::Shape>
struct StackType<T> : Slotted<T> {
    static bool Read(lua_State* L, int index, T& slot) {
        std::array<float, 4> values;
        if (!LuaStack::ReadFloats(L, index, Convert<T>::shape, values)) return false;
        slot = Convert<T>::FromFloats(values);
        return true;
    }
    static int Push(lua_State* L, const T& value) {
        return LuaStack::PushFloats(L, Convert<T>::To(value).GetFloats()), 1;
    }
};

/// A parameter `T&` takes a live object, and a `T*` or a reference nil too.
template <std::derived_from<Object> T>
struct StackType<T> {
    static constexpr bool reads = true;
    static constexpr char trusts = '_';
    using Slot = T*;
    static bool Read(lua_State* L, int index, T*& slot) {
        slot = static_cast<T*>(LuaStack::ReadObject(L, index, TypeOf<T>()));
        return slot != nullptr;
    }
    static T& Pass(T* slot) { return *slot; }
    static int Push(lua_State* L, const T& object) { return LuaStack::PushObject(L, &object), 1; }
};

template <std::derived_from<Object> T>
struct StackType<T*> {
    static constexpr bool reads = true;
    static constexpr char trusts = '_';
    using Slot = std::remove_const_t<T>*;
    static bool Read(lua_State* L, int index, Slot& slot) {
        if (LuaStack::IsNil(L, index)) return slot = nullptr, true;
        return StackType<std::remove_const_t<T>>::Read(L, index, slot);
    }
    static T* Pass(Slot slot) { return slot; }
    static int Push(lua_State* L, const T* object) { return LuaStack::PushObject(L, object), 1; }
};

template <class T, bool keepsAlive>
struct StackType<BasicRef<T, keepsAlive>> : StackType<T*> {
    static BasicRef<T, keepsAlive> Pass(typename StackType<T*>::Slot slot) { return slot; }
    static int Push(lua_State* L, const BasicRef<T, keepsAlive>& reference) {
        return LuaStack::PushObject(L, reference.Get()), 1;
    }
};

}  // namespace Engine::Detail

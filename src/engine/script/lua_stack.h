#pragma once

#include <array>
#include <string_view>

#include "engine/base/convert.h"

struct lua_State;

/// What the direct roads of `roads.h` do on a Lua stack, without Lua's headers, which stay in this
/// folder. Each reader gives false for anything but the plain case that it knows; the road then
/// takes the general one, which converts every value and gives the errors. Main thread only.
namespace Engine::LuaStack {

/// Whether the roads of the open state stand behind guards, which check for them what they trust
/// (see `DirectRoad`). They do where the JIT ran as the types were bound, since it makes a guard
/// all but free; in the interpreter a guard costs more than the checks, and each road makes them.
inline bool guarded = false;

/// Whether the state is open. It closes before Lua runs its finalizers, which then find every road
/// closed: each one that a finalizer takes gives the general road's "the Lua state is closed". A
/// road on an object needs not ask, since no box is found live by then (see `ReadObject`).
inline bool open = false;

int Top(lua_State* L);
/// A count of values that a road's guard made sure of.
constexpr int counted = -1;

bool IsNil(lua_State* L, int index);
bool IsNumber(lua_State* L, int index);
bool IsBoolean(lua_State* L, int index);
bool IsText(lua_State* L, int index);
/// Any value as a number, a boolean or a string, as Lua converts it; no string is null.
double ToNumber(lua_State* L, int index);
bool ToBoolean(lua_State* L, int index);
const char* ToText(lua_State* L, int index, std::size_t& size);

/// A number, a boolean or a string; false for any other value. Behind a guard, which made sure of
/// the type, a wrong value reads as 0, false or, for text, gives false.
inline bool ReadNumber(lua_State* L, int index, double& number) {
    if (!guarded && !IsNumber(L, index)) return false;
    number = ToNumber(L, index);
    return true;
}

inline bool ReadBoolean(lua_State* L, int index, bool& flag) {
    if (!guarded && !IsBoolean(L, index)) return false;
    flag = ToBoolean(L, index);
    return true;
}

/// A string, which lives as long as its slot on the stack.
inline bool ReadText(lua_State* L, int index, std::string_view& text) {
    if (!guarded && !IsText(L, index)) return false;
    std::size_t size = 0;
    const char* data = ToText(L, index, size);
    text = {data, size};
    return data != nullptr;
}
/// The live object at `index` when it is a `type`; null for every other value, and for every value
/// while the state closes.
Object* ReadObject(lua_State* L, int index, const Type& type);
/// A vector, colour, rectangle or rotation of that very shape, with finite fields.
bool ReadFloats(lua_State* L, int index, Floats::Shape shape, std::array<float, 4>& values);
Value ReadValue(lua_State* L, int index);

void PushNumber(lua_State* L, double number);
void PushBoolean(lua_State* L, bool flag);
void PushText(lua_State* L, std::string_view text);
/// Nil for null or a destroyed object.
void PushObject(lua_State* L, const Object* object);
void PushFloats(lua_State* L, const Floats& floats);
/// One value: `Results` as a table.
void PushValue(lua_State* L, const Value& value);
/// Gives how many values it pushed: those of `Results` one by one, and one for any other value.
int PushReturned(lua_State* L, const Value& value);

/// The general roads, over the `Method` or `Property` in upvalue 1. A direct road hands over to
/// one of them, with the stack as it found it, whenever one of its readers gives false.
int CallMethod(lua_State* L);
int CallStatic(lua_State* L);
int GetProperty(lua_State* L);
int SetProperty(lua_State* L);

/// Turn what a member threw into a Lua error, which names the member in upvalue 1. The road must
/// have left its `catch` before it calls `Raise`, which does not return.
void PushMethodError(lua_State* L, const std::exception& error);
void PushPropertyError(lua_State* L, const std::exception& error);
int Raise(lua_State* L);

}  // namespace Engine::LuaStack

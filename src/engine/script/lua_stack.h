#pragma once

#include <array>
#include <string_view>

#include "engine/base/convert.h"

struct lua_State;

/// What the direct roads of `roads.h` do on a Lua stack, without Lua's headers, which stay in this
/// folder. Each reader gives false for anything but the plain case that it knows; the road then
/// takes the general one, which converts every value and gives the errors. Main thread only.
namespace Engine::LuaStack {

int Top(lua_State* L);
/// The live object at index 1 when it is a `type` and the stack holds `count` values; else null.
Object* ReadSelf(lua_State* L, int count, const Type& type);

bool IsNil(lua_State* L, int index);
/// A number, and only a number: a string that reads as one is left to the general road.
bool ReadNumber(lua_State* L, int index, double& number);
bool ReadBoolean(lua_State* L, int index, bool& flag);
/// A string, which lives as long as its slot on the stack.
bool ReadText(lua_State* L, int index, std::string_view& text);
/// The live object at `index` when it is a `type`; null for every other value.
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

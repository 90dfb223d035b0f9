/*
 * Answers the direct roads' questions about a Lua stack, either with a call to Lua's C API or by
 * passing the work on to the marshalling functions. `ReadFloats` leaves the stack at its old
 * height even when it fails, so that a road can still hand its arguments to the general one. The
 * two error functions only push, inside a road's `catch`; `Raise` then leaves from outside it.
 */
#include "engine/script/lua_stack.h"

#include "engine/script/marshal.h"

namespace Engine {

int LuaStack::Top(lua_State* L) {
    return lua_gettop(L);
}

bool LuaStack::IsNil(lua_State* L, int index) {
    return lua_isnil(L, index);
}

// Compares the type itself, because `lua_isnumber` would also accept a string such as "12".
bool LuaStack::IsNumber(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER;
}

bool LuaStack::IsBoolean(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TBOOLEAN;
}

bool LuaStack::IsText(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING;
}

double LuaStack::ToNumber(lua_State* L, int index) {
    return lua_tonumber(L, index);
}

bool LuaStack::ToBoolean(lua_State* L, int index) {
    return lua_toboolean(L, index) != 0;
}

const char* LuaStack::ToText(lua_State* L, int index, std::size_t& size) {
    return lua_tolstring(L, index, &size);
}

Object* LuaStack::ReadObject(lua_State* L, int index, const Type& type) {
    const Box* box = Box::At(L, index);
    return box ? box->ObjectOf(type) : nullptr;
}

bool LuaStack::ReadFloats(lua_State* L, int index, Floats::Shape shape,
                          std::array<float, 4>& values) {
    // `index` must be positive, since the pushes below would shift what a negative one means.
    // `lua_getmetatable` pushes nothing when there is no metatable, so this return has nothing to
    // pop.
    if (lua_type(L, index) != LUA_TTABLE || !lua_getmetatable(L, index)) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, Vm::current->shapes[int(shape)]);
    const bool shaped = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    if (!shaped) return false;
    const Floats::Layout& layout = Floats::LayoutOf(shape);
    bool finite = true;
    for (int i = 0; i < layout.count; ++i) {
        lua_pushstring(L, layout.fields[i]);
        lua_rawget(L, index);
        const double number = lua_tonumber(L, -1);
        // NaN fails this comparison just as infinity does, and so does 1e39, since the largest
        // float is about 3.4e38.
        finite = finite && lua_type(L, -1) == LUA_TNUMBER &&
                 std::abs(number) <= std::numeric_limits<float>::max();
        values[i] = static_cast<float>(number);
        lua_pop(L, 1);
    }
    return finite;
}

Value LuaStack::ReadValue(lua_State* L, int index) {
    // The qualifier is needed: the bare name would find this very function and recurse without
    // end.
    return Engine::ReadValue(L, index);
}

void LuaStack::PushNumber(lua_State* L, double number) {
    lua_pushnumber(L, number);
}

void LuaStack::PushBoolean(lua_State* L, bool flag) {
    lua_pushboolean(L, flag);
}

void LuaStack::PushText(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.data(), text.size());
}

void LuaStack::PushObject(lua_State* L, const Object* object) {
    Engine::PushValue(L, Value(object));
}

void LuaStack::PushFloats(lua_State* L, const Floats& floats) {
    Engine::PushValue(L, Value(floats));
}

void LuaStack::PushValue(lua_State* L, const Value& value) {
    Engine::PushValue(L, value);
}

int LuaStack::PushReturned(lua_State* L, const Value& value) {
    return Engine::PushReturned(L, value);
}

void LuaStack::PushMethodError(lua_State* L, const std::exception& error) {
    const auto& method = *static_cast<const Method*>(lua_touserdata(L, lua_upvalueindex(1)));
    PushError(L, error, method.owner->name, method.name);
}

void LuaStack::PushPropertyError(lua_State* L, const std::exception& error) {
    const auto& property = *static_cast<const Property*>(lua_touserdata(L, lua_upvalueindex(1)));
    PushError(L, error, property.owner->name, property.name);
}

int LuaStack::Raise(lua_State* L) {
    // Takes the error value from the top of the stack; the `return` only satisfies the signature.
    return lua_error(L);
}

}  // namespace Engine

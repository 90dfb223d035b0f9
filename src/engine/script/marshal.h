#pragma once

#include "engine/script/box_set.h"
#include "engine/script/vm.h"

/// Moves values between a Lua stack and C++. Private to this folder.
namespace Engine {

/// The userdata that holds a host value for Lua: an object, bytes, a view or a host function.
struct Box {
    Value value;
    const Type* type = nullptr;  ///< Of an object, which keeps its type: that type.
    int slot = 0;                ///< Of an object: the `scriptSlot` that was taken for this box.

    /// The live object in this box when it is a `wanted`; else null.
    Object* ObjectOf(const Type& wanted) const {
        return type && type->IsA(wanted) ? value.LiveObject() : nullptr;
    }

    /// The boxes of the open state. Each leaves it through its `__gc`, which it keeps, since no
    /// script can change a host metatable; every box is collected by the time its state has
    /// closed. While the state closes, its boxes wait in `closing` for their `__gc`, so that no
    /// road finds one.
    static inline BoxSet live;
    static inline BoxSet closing;

    /// The box at `index`, or null for every other Lua value. It asks the addresses of the boxes
    /// and not the metatable.
    static Box* At(lua_State* L, int index) {
        void* data = lua_touserdata(L, index);
        return live.Contains(data) ? static_cast<Box*>(data) : nullptr;
    }

    /// The `__gc` of every box.
    static int Collect(lua_State* L);
};

/// `index` must be positive.
Value ReadAnyValue(lua_State* L, int index);

/// Numbers, the commonest arguments and results, cross without a further call.
inline Value ReadValue(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TNUMBER) return Value(lua_tonumber(L, index));
    return ReadAnyValue(L, index);
}

void PushAnyValue(lua_State* L, const Value& value);

inline void PushValue(lua_State* L, const Value& value) {
    if (value.Is(Value::Kind::Number)) return lua_pushnumber(L, value.Number());
    PushAnyValue(L, value);
}

int PushSeveral(lua_State* L, const Value& several);

/// Pushes what a host function returned, and gives the number of values.
inline int PushReturned(lua_State* L, const Value& returned) {
    if (returned.Is(Value::Kind::Several)) return PushSeveral(L, returned);
    PushValue(L, returned);
    return 1;
}

/// Lets go of the Lua value of an object that has been destroyed.
void ForgetObject(Detail::Anchor& anchor);

/// Calls `use` with the values on the stack from `first` on.
template <class Use>
Value WithArguments(lua_State* L, int first, Use use) {
    const int count = lua_gettop(L) - first + 1;
    if (count <= 0) return use(Arguments());
    if (count == 1) {
        const Value only = ReadValue(L, first);
        return use(Arguments(&only, 1));
    }
    std::array<Value, 6> few;
    std::vector<Value> many(count > std::ssize(few) ? count : 0);
    Value* values = many.empty() ? few.data() : many.data();
    for (int i = 0; i < count; ++i) values[i] = ReadValue(L, first + i);
    return use(Arguments(values, count));
}

}  // namespace Engine

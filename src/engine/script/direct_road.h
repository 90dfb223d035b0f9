#pragma once

struct lua_State;

namespace Engine {

/// The direct road into the host of a declared member: a `lua_CFunction`, made from its
/// declaration, that reads its arguments from the stack as their C++ types, calls it and pushes
/// what it returns, with no `Value` in between. The binding puts one in place of the general
/// closure wherever a member has one; it keeps the same upvalue, the member, and hands the call to
/// the general road whenever the arguments are anything but plain, so that both roads behave
/// alike and only the general one needs to know the errors.
struct DirectRoad {
    int (*call)(lua_State* L);
    /// The Lua type that `call` takes on trust, without asking Lua, at each place of the stack:
    /// `n` a number, `b` a boolean, `s` a string, and `_` where it asks. The binding sets a guard
    /// in front of the road that sends any other value down the general road.
    const char* trusts;
    /// Whether the guard makes sure too that the stack holds just as many values as `trusts` has
    /// places.
    bool counts;
};

}  // namespace Engine

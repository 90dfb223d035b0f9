#pragma once

#include <lua.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/function.h"

namespace Engine {

/// What a `LuaState` shares with the handles it gave out, which may outlive it. Private to this
/// folder. Each `int` that names a Lua value is a reference into the registry.
struct Vm final : Counted {
    struct Class {
        int table;
        int metatable;
    };

    /// The open state; null when there is none.
    static inline Vm* current = nullptr;

    lua_State* main = nullptr;  ///< Null once closed.
    int depth = 0;              ///< How many calls from C++ into Lua are under way.
    bool closing = false;
    std::size_t handles = 0;

    int errorHandler = LUA_NOREF;
    int kinds = LUA_NOREF;  ///< Maps a metatable to a shape's number, or to a class's `Type`.
    int shapes[std::size(Floats::layouts)] = {};
    int bytesMetatable = LUA_NOREF;
    int viewMetatable = LUA_NOREF;
    int boxMetatable = LUA_NOREF;
    int newInteger = LUA_NOREF;
    int isInteger = LUA_NOREF;
    int guard = LUA_NOREF;  ///< Sets a guard in front of a direct road.
    std::unordered_map<const Type*, Class> classes;

    /// Holds, weakly, the Lua values of objects that end with their last reference.
    int weakObjects = LUA_NOREF;
    int weakSlots = 0;
    std::vector<int> freeWeakSlots;

    LuaFunction loadFile;
    LuaFunction findFunction;
    LuaFunction callPath;
    LuaFunction bindTypes;

    /// The error that is on its way up, with the traceback of the place where it was raised.
    std::string errorMessage;
    std::string errorTraceback;
    bool errorIsRethrown = false;

    /// Pops the top of `L` into the registry.
    int Pin(lua_State* L);
    void Unpin(int reference);

    /// Calls the function that lies below the `count` values on top of the stack, with the error
    /// handler at `handler` just below it.
    void Call(int handler, int count, Results* results);

    void Close();

    /// The C function behind `errorHandler`.
    static int HandleError(lua_State* L);
};

/// Brackets every use of the main stack from C++: it restores the stack, bounds the nesting of C++
/// and Lua, and carries out a `Close` that had to wait.
class Entry {
public:
    explicit Entry(Vm& vm) : vm(&vm), L(vm.main) {
        if (!L || vm.depth >= maxDepth) Refuse();
        top = lua_gettop(L);
        ++vm.depth;
    }
    Entry(const Entry&) = delete;
    ~Entry() {
        lua_settop(L, top);
        if (--vm->depth == 0 && vm->closing) vm->Close();
    }

    /// Pushes the error handler and gives its index.
    int PushHandler() const {
        lua_rawgeti(L, LUA_REGISTRYINDEX, vm->errorHandler);
        return top + 1;
    }

    const Hold<Vm> vm;
    lua_State* const L;

private:
    static constexpr int maxDepth = 100;

    [[noreturn]] void Refuse() const;

    int top = 0;
};

/// Pushes the Lua form of `error`, which was thrown by the member `owner`.`member`.
void PushError(lua_State* L, const std::exception& error, std::string_view owner,
               std::string_view member);

/// The one way from Lua into C++: runs `body`, and raises what it throws as a Lua error.
template <class Body>
int Boundary(lua_State* L, std::string_view owner, std::string_view member, Body body) {
    try {
        if (!Vm::current) throw Error("the Lua state is closed");
        return body();
    } catch (const std::exception& error) {
        PushError(L, error, owner, member);
    }
    return lua_error(L);
}

}  // namespace Engine

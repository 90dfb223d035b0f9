#include <lua.hpp>

#include "engine/base/owned.h"
#include "support/goals.h"

namespace {

using namespace Engine;

/// Sums a table of 100 entries with pairs and a list of 100 with ipairs, 100 times over.
constexpr const char* loop = R"(
    local map, list = {}, {}
    for i = 1, 100 do map["k" .. i] = i; list[i] = i end
    return function()
        local sum = 0
        for round = 1, 100 do
            for _, value in pairs(map) do sum = sum + value end
            for _, value in ipairs(list) do sum = sum + value end
        end
        return sum
    end)";

/// The loops in the host's state, whose pairs and ipairs also walk live views.
void InTheHost(benchmark::State& state) {
    const LuaFunction walk = Bench::Lua().DoString(loop, "bench").First().As<LuaFunction>();
    for (auto _ : state) walk.Call();
}

/// The same loops in a bare state, with Lua's own pairs and ipairs.
void InABareState(benchmark::State& state) {
    const Owned<lua_State, lua_close> lua(luaL_newstate());
    lua_State* L = lua.get();
    luaL_openlibs(L);
    luaL_loadstring(L, loop);
    lua_call(L, 0, 1);
    for (auto _ : state) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 0);
    }
}

const Bench::Ratio tables("pairs and ipairs over plain tables", InTheHost,
                          "Lua's own pairs and ipairs", InABareState, 1.1);

}  // namespace

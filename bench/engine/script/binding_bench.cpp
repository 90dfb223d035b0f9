/*
 * Compares calls between Lua and C++ through the engine's binding with the same work written by
 * hand against the Lua API. Bound and ByHand wrap a statement in the same Lua loop, one over a
 * declared component in the shared state, the other over a userdata in a state of its own, so the
 * difference lies in the binding. Other benchmarks call a stored Lua function from C++, count the
 * allocations of such calls, and time a frame full of components that have nothing to do.
 */
#include <lua.hpp>

#include "engine/base/owned.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/script/declare.h"
#include "support/goals.h"

namespace {

using namespace Engine;

// TurnByHand and MoveByHand repeat this arithmetic; a change here has to be made there too, or the
// two sides no longer do equal work.
struct Dial final : Behaviour {
    float value = 0;

    float Turn(float by) { return value += by; }
    float Move(float x, float y, float z) { return value += x + y * z; }
};

// Declares Dial on the way to the shared state, so a caller that gets the state from here can use
// the class whichever benchmark runs first.
LuaState& Lua() {
    Bench::Declare({[](Declarations& types) {
        types.Class<Dial, Behaviour>("Dial")
            .Field<&Dial::value>("value")
            .Method<&Dial::Turn>("Turn")
            .Method<&Dial::Move>("Move");
    }});
    return Bench::Lua();
}

Ref<Dial> NewDial() {
    // Called for the declaration alone, which has to come before the component is added.
    Lua();
    return SceneObject::Create()->AddComponent<Dial>();
}

// A statement may use `dial`, `sum` and `i`. Running it 10,000 times for one entry from C++ makes
// the cost of that entry negligible. The `...` works both in Bound's function and in ByHand's
// loaded chunk, since a Lua chunk takes variable arguments.
std::string Loop(const std::string& statement) {
    return "local dial = ...; local sum = 0; for i = 1, 10000 do " + statement + " end";
}

Bench::Run Bound(std::string statement) {
    return [statement](benchmark::State& state) {
        const Ref<Dial> dial = NewDial();
        // The outer chunk runs once and returns the loop as a function, so compiling stays out of
        // the timing.
        const auto loop = Lua()
                              .DoString("return function(...) " + Loop(statement) + " end", "bench")
                              .First()
                              .As<LuaFunction>();
        for (auto _ : state) loop.Call(dial);
    };
}

int TurnByHand(lua_State* L) {
    // The userdata is the float itself. The check compares its metatable with the one registered
    // as "Dial" and raises a Lua error on a mismatch, so the handwritten side also pays for
    // checking its object.
    auto* value = static_cast<float*>(luaL_checkudata(L, 1, "Dial"));
    lua_pushnumber(L, *value += static_cast<float>(luaL_checknumber(L, 2)));
    return 1;
}

int MoveByHand(lua_State* L) {
    auto* value = static_cast<float*>(luaL_checkudata(L, 1, "Dial"));
    const auto x = static_cast<float>(luaL_checknumber(L, 2));
    const auto y = static_cast<float>(luaL_checknumber(L, 3));
    const auto z = static_cast<float>(luaL_checknumber(L, 4));
    lua_pushnumber(L, *value += x + y * z);
    return 1;
}

int WriteByHand(lua_State* L) {
    *static_cast<float*>(luaL_checkudata(L, 1, "Dial")) =
        static_cast<float>(luaL_checknumber(L, 2));
    return 0;
}

int ReadByHand(lua_State* L) {
    lua_pushnumber(L, *static_cast<float*>(luaL_checkudata(L, 1, "Dial")));
    return 1;
}

Bench::Run ByHand(std::string statement) {
    return [statement](benchmark::State& state) {
        // A fresh state for each run, closed by Owned when the run ends.
        const Owned<lua_State, lua_close> lua(luaL_newstate());
        lua_State* L = lua.get();
        luaL_openlibs(L);
        // The timed loop relies on the stack that this set-up leaves: the compiled chunk at index
        // 1 and the userdata at index 2. Anything else left below them would break those indices.
        luaL_loadstring(L, Loop(statement).c_str());
        *static_cast<float*>(lua_newuserdata(L, sizeof(float))) = 0;
        luaL_newmetatable(L, "Dial");
        const luaL_Reg methods[] = {{"Turn", TurnByHand},
                                    {"Move", MoveByHand},
                                    {"Read", ReadByHand},
                                    {"Write", WriteByHand},
                                    {}};
        lua_newtable(L);
        // With a null name the functions go into the table on top of the stack, up to the empty
        // entry. The next two calls pop that table into `__index` and then the metatable onto the
        // userdata.
        luaL_register(L, nullptr, methods);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        for (auto _ : state) {
            // The call consumes the function and its argument, so copies are pushed and the
            // originals stay for the next iteration.
            lua_pushvalue(L, 1);
            lua_pushvalue(L, 2);
            lua_call(L, 1, 0);
        }
    };
}

double BoundCallAllocations() {
    const Ref<Dial> dial = NewDial();
    // One call covers two methods, two property accesses and the numbers between them. From a
    // value of 0, Move gives 7, Turn gives 8 and the read gives 8, so 23 is written back.
    const auto calls = Lua()
                           .DoString(
                               "return function(dial) dial.value = dial:Move(1, 2, 3) + "
                               "dial:Turn(1) + dial.value end",
                               "bench")
                           .First()
                           .As<LuaFunction>();
    // A first call outside the count takes any one-time allocations.
    calls.Call(dial);
    return Bench::Allocations([&] { calls.Call(dial); });
}

// The body is empty, so what is measured is the passage from C++ into Lua with an object as
// argument.
LuaFunction EmptyFunction() {
    return Lua().DoString("return function(object) end", "bench").First().As<LuaFunction>();
}

void CallStored(benchmark::State& state) {
    const Ref<Dial> dial = NewDial();
    const LuaFunction function = EmptyFunction();
    for (auto _ : state) function.Call(dial);
}

double StoredCallAllocations() {
    const Ref<Dial> dial = NewDial();
    const LuaFunction function = EmptyFunction();
    function.Call(dial);
    return Bench::Allocations([&] { function.Call(dial); });
}

// With 0 objects the same code gives the empty frame to compare with. Three steps let the new
// objects settle before the timing, and the clearing keeps them out of later benchmarks.
Bench::Run IdleFrame(int objects) {
    return [objects](benchmark::State& state) {
        for (int i = 0; i < objects; ++i) NewDial();
        for (int i = 0; i < 3; ++i) Frame::Step(1.0 / 60);
        for (auto _ : state) Frame::Step(1.0 / 60);
        Scene::Clear();
    };
}

const Bench::Ratio method("A method call from Lua", Bound("sum = sum + dial:Turn(1)"),
                          "a hand-written `lua_CFunction`", ByHand("sum = sum + dial:Turn(1)"), 1);
// The metatable's `__index` is a plain table of functions, so the handwritten side reads the
// number through a method call.
const Bench::Ratio property("A number property from Lua", Bound("sum = sum + dial.value"),
                            "a hand-written `lua_CFunction`", ByHand("sum = sum + dial:Read()"), 1);
const Bench::Ratio write("A number property set from Lua", Bound("dial.value = i"),
                         "a hand-written `lua_CFunction`", ByHand("dial:Write(i)"), 1);
const Bench::Ratio three("A method call from Lua with three numbers",
                         Bound("sum = sum + dial:Move(i, 2, 0.5)"),
                         "a hand-written `lua_CFunction`",
                         ByHand("sum = sum + dial:Move(i, 2, 0.5)"), 1);
const Bench::Count callMemory("Allocations of a method call and of a property read and write",
                              BoundCallAllocations, 0);
const Bench::Ratio stored("A stored Lua function called with one object", CallStored,
                          "a bare `lua_pcall`", Bench::BarePcalls(1), 2);
const Bench::Count storedMemory("Allocations of that call", StoredCallAllocations, 0);
const Bench::Ratio idle("A frame with 10,000 components that have no step", IdleFrame(10000),
                        "an empty frame", IdleFrame(0), 1.1);

}  // namespace

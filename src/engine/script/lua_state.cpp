/*
 * Opens the one Lua state, runs scripts in it and closes it. The constructor makes the state
 * current and installs its hooks before it runs the prelude, and the destructor closes it.
 * Operations reach the shared `Vm` through `Use`, which throws once closing has begun. Scripts and
 * functions are then called through handles such as `loadFile` and `callPath`, which the `Vm`
 * keeps.
 */
#include "engine/script/lua_state.h"

#include "engine/base/callback.h"
#include "engine/script/binding.h"
#include "engine/script/lua_stack.h"
#include "engine/script/marshal.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace Engine {
namespace {

/// Reached by an error outside any protected call, such as one in a script's finalizer.
int Panic(lua_State* L) {
    // Null when the error value is neither a string nor a number, a table for example.
    const char* message = lua_tostring(L, -1);
    // Lua ends the process when a panic function returns, so this one leaves by throwing.
    throw LuaError(message ? message : "an error outside any Lua call", "");
}

}  // namespace

LuaState::LuaState(Reader reader) : vm(new Vm()) {
    if (Vm::current) throw Error("a Lua state is open already");
    vm->main = luaL_newstate();
    if (!vm->main) throw Error("there is no memory for a Lua state");
    // Marshalling finds its metatables and slots through `Vm::current`, so this must come before
    // anything that moves a value.
    Vm::current = vm.Get();
    LuaStack::open = true;
    // Without this hook, the pin of a destroyed object would stay and keep its Lua value from the
    // collector.
    Detail::onScriptedObjectDestroyed = ForgetObject;
    lua_atpanic(vm->main, Panic);
    luaL_openlibs(vm->main);
    RunPrelude(
        *vm, ToValue(Callback<std::string(const std::string&)>(std::move(reader))).As<Function>());
}

LuaState::~LuaState() {
    Close();
}

Vm& LuaState::Use() const {
    if (vm->closing) throw Error("the Lua state is closed");
    return *vm;
}

void LuaState::OpenJson() {
    const Entry entry(Use());
    // `_LOADED` is the registry's name for `package.loaded`. Each opener runs now, and its result
    // is stored there, so that `require` finds the module without a search.
    lua_getfield(entry.L, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] :
         {luaL_Reg{"cjson", luaopen_cjson}, luaL_Reg{"cjson.safe", luaopen_cjson_safe}}) {
        lua_pushcfunction(entry.L, open);
        lua_call(entry.L, 0, 1);
        lua_setfield(entry.L, -2, name);
    }
}

void LuaState::OpenSockets() {
    const Entry entry(Use());
    // `_PRELOAD` is `package.preload`: only the opener is stored, and it runs when a script first
    // requires the module.
    lua_getfield(entry.L, LUA_REGISTRYINDEX, "_PRELOAD");
    for (const auto& [name, open] :
         {luaL_Reg{"socket.core", luaopen_socket_core}, luaL_Reg{"mime.core", luaopen_mime_core}}) {
        lua_pushcfunction(entry.L, open);
        lua_setfield(entry.L, -2, name);
    }
}

void LuaState::Bind() {
    BindTypes(Use());
}

void LuaState::DoFile(const std::string& name) {
    Use().loadFile.Call<LuaFunction>(name).Call();
}

Results LuaState::DoString(std::string_view source, const std::string& name, Arguments arguments) {
    const Entry entry(Use());
    // The "=" makes Lua show the name as it stands in messages, and "t" admits source text only,
    // not precompiled chunks.
    if (luaL_loadbufferx(entry.L, source.data(), source.size(), ("=" + name).c_str(), "t") != 0) {
        throw LuaError(lua_tostring(entry.L, -1), "");
    }
    return ReadValue(entry.L, lua_gettop(entry.L)).As<LuaFunction>().Apply(arguments);
}

LuaFunction LuaState::FindFunction(std::string_view path) {
    return Use().findFunction.Call<LuaFunction>(path);
}

std::optional<Results> LuaState::CallFunction(std::string_view path, Arguments arguments) {
    std::array<Value, 8> few;
    std::vector<Value> many;
    std::span<Value> given;
    // One place goes to the path: 7 arguments fill the 8 places of `few`, while 8 need 9 and take
    // the vector.
    if (arguments.size() < few.size()) {
        given = std::span(few).first(arguments.size() + 1);
    } else {
        many.resize(arguments.size() + 1);
        given = many;
    }
    given[0] = Value(std::string(path));
    std::copy(arguments.begin(), arguments.end(), given.begin() + 1);
    Results results = Use().callPath.Apply(given);
    // `callPath` gives a flag before the function's own results: (true, 3) becomes {3}, and a
    // false flag becomes nothing.
    if (!results.First().As<bool>()) return std::nullopt;
    results.erase(results.begin());
    return results;
}

void LuaState::CollectGarbage() {
    const Entry entry(Use());
    const int handler = entry.PushHandler();
    // Under protection, because finalizers run.
    lua_pushcfunction(entry.L, [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0); });
    entry.vm->Call(handler, 0, nullptr);
}

void LuaState::DropUnusedHandles() {
    // A destroyed object has unpinned its value already, so collecting is all that is left.
    CollectGarbage();
}

std::size_t LuaState::MemoryInUse() const {
    lua_State* L = Use().main;
    // Lua gives the whole kilobytes and the remaining bytes apart: 3 and 500 make 3 * 1024 + 500 =
    // 3572.
    return std::size_t(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + std::size_t(lua_gc(L, LUA_GCCOUNTB, 0));
}

std::size_t LuaState::HandleCount() const {
    return Use().handles;
}

void LuaState::Close() {
    vm->Close();
}

}  // namespace Engine

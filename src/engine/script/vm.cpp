/*
 * Carries errors, results and shutdown between the host and a Lua state. When a `Vm::Call` fails,
 * the message and the traceback saved by `HandleError` become a `LuaError`; `PushError` stores
 * both again when that error crosses back into Lua. The error fields of `Vm` link the two
 * directions. `Close` acts at once, or waits until the outermost `Entry` ends.
 */
#include "engine/script/vm.h"

#include "engine/script/lua_stack.h"
#include "engine/script/marshal.h"

namespace Engine {
namespace {

std::string TextAt(lua_State* L, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return text ? std::string(text, size)
                : fmt::format("(error object is a {} value)", luaL_typename(L, index));
}

}  // namespace

int Vm::Pin(lua_State* L) {
    ++handles;
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

void Vm::Unpin(int reference) {
    // Closing the state frees its registry, so a handle that outlives it has nothing to release.
    if (!main) return;
    --handles;
    luaL_unref(main, LUA_REGISTRYINDEX, reference);
}

int Vm::HandleError(lua_State* L) {
    Vm& vm = *current;
    // `luaL_callmeta` pushes only when the metamethod exists, so index -1 holds either the
    // converted text or the error itself.
    luaL_callmeta(L, 1, "__tostring");
    const std::string message = TextAt(L, -1);
    // An error that crosses the host on its way up keeps the traceback of its first raise.
    if (!std::exchange(vm.errorIsRethrown, false) || message != vm.errorMessage) {
        luaL_traceback(L, L, nullptr, 1);
        vm.errorMessage = message;
        vm.errorTraceback = TextAt(L, -1);
    }
    lua_pushlstring(L, message.data(), message.size());
    return 1;
}

void Vm::Call(int handler, int count, Results* results) {
    if (lua_pcall(main, count, results ? LUA_MULTRET : 0, handler) != 0) {
        const std::string message = TextAt(main, -1);
        // The handler does not run when Lua is out of memory or stack.
        throw LuaError(message, message == errorMessage ? errorTraceback : "stack traceback:\n\t?");
    }
    if (!results) return;
    // `lua_pcall` leaves the results where the function was: with the handler at 1, two results
    // lie at 2 and 3.
    for (int i = handler + 1, top = lua_gettop(main); i <= top; ++i) {
        results->push_back(ReadValue(main, i));
    }
}

void Vm::Close() {
    closing = true;
    if (!main || depth > 0) return;
    current = nullptr;
    LuaStack::open = false;
    Box::closing = std::exchange(Box::live, BoxSet());
    // `main` becomes null before `lua_close` runs, so an `Unpin` made by a finalizer returns
    // early.
    lua_close(std::exchange(main, nullptr));
    Box::closing = BoxSet();
    loadFile = findFunction = callPath = bindTypes = nullptr;
}

void Entry::Refuse() const {
    throw Error(L ? "stack overflow: Lua and the host call each other too deeply"
                  : "the Lua state is closed");
}

void PushError(lua_State* L, const std::exception& error, std::string_view owner,
               std::string_view member) {
    std::string message = error.what();
    if (const auto* fromLua = dynamic_cast<const LuaError*>(&error); fromLua && Vm::current) {
        Vm::current->errorMessage = message;
        Vm::current->errorTraceback = fromLua->Traceback();
        // Tells `HandleError` to keep this traceback if the same message reaches it next.
        Vm::current->errorIsRethrown = true;
    } else if (!owner.empty()) {
        message += fmt::format(" (in {}.{})", owner, member);
    }
    lua_pushlstring(L, message.data(), message.size());
}

}  // namespace Engine

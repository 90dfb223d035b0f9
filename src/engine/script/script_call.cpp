/*
 * Keeps a function and its one argument ready for repeated calls. A function backed by a
 * `ScriptFunction` is pinned with its argument in the Lua registry, and each call fetches both by
 * reference inside an `Entry`. Any other function is kept with its value and called directly.
 * Whether `vm` is set tells the two forms apart.
 */
#include "engine/script/script_call.h"

#include "engine/script/handles.h"
#include "engine/script/marshal.h"

namespace Engine {

ScriptCall::ScriptCall() = default;

ScriptCall::ScriptCall(const Function& function, const Value& argument) {
    if (!function) return;
    const auto* own = dynamic_cast<const ScriptFunction*>(function.GetBody());
    if (!own) {
        host = function;
        hostArgument = argument;
        return;
    }
    if (!Vm::current) throw Error("the Lua state is closed");
    const Entry entry(*Vm::current);
    own->Push(entry.L);
    this->function = entry.vm->Pin(entry.L);
    PushValue(entry.L, argument);
    this->argument = entry.vm->Pin(entry.L);
    vm = entry.vm;
}

ScriptCall::ScriptCall(ScriptCall&& other) noexcept
    : vm(std::move(other.vm)),
      function(std::exchange(other.function, 0)),
      argument(std::exchange(other.argument, 0)),
      host(std::move(other.host)),
      hostArgument(std::move(other.hostArgument)) {}

ScriptCall& ScriptCall::operator=(ScriptCall&& other) noexcept {
    // `Reset` would release the pins before a self-move could carry them over.
    if (this == &other) return *this;
    Reset();
    vm = std::move(other.vm);
    function = std::exchange(other.function, 0);
    argument = std::exchange(other.argument, 0);
    host = std::move(other.host);
    hostArgument = std::move(other.hostArgument);
    return *this;
}

ScriptCall::~ScriptCall() {
    Reset();
}

void ScriptCall::Reset() {
    if (vm) {
        vm->Unpin(std::exchange(function, 0));
        vm->Unpin(std::exchange(argument, 0));
        vm = nullptr;
    }
    host = nullptr;
    hostArgument = {};
}

ScriptCall::operator bool() const {
    // A closed state leaves `vm` set with a null `main`, so holding `vm` alone is not enough.
    return vm ? vm->main != nullptr : bool(host);
}

void ScriptCall::Call() const {
    if (!vm) return host.Call(hostArgument);
    const Entry entry(*vm);
    // The handler goes in below the function and its argument, the layout that `Vm::Call` expects.
    const int handler = entry.PushHandler();
    lua_rawgeti(entry.L, LUA_REGISTRYINDEX, function);
    lua_rawgeti(entry.L, LUA_REGISTRYINDEX, argument);
    entry.vm->Call(handler, 1, nullptr);
}

}  // namespace Engine

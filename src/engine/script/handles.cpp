/*
 * Lets C++ hold Lua values by pinning them through the `Vm`. Calls and reads open an `Entry`, push
 * the pinned value and carry the rest across with PushValue and ReadValue.
 */
#include "engine/script/handles.h"

#include "engine/script/marshal.h"

namespace Engine {

Pinned::Pinned(lua_State* L, int index) : vm(Vm::current) {
    lua_pushvalue(L, index);
    reference = vm->Pin(L);
}

void Pinned::Unpin() {
    // Clears the reference before unpinning, so a Release followed by the destructor gives it back
    // only once.
    if (reference != LUA_NOREF) vm->Unpin(std::exchange(reference, LUA_NOREF));
}

ScriptFunction::ScriptFunction(lua_State* L, int index)
    : Pinned(L, index), identity(lua_topointer(L, index)) {}

void ScriptFunction::Invoke(Arguments arguments, Results* results) {
    const Entry entry(*vm);
    const int count = static_cast<int>(arguments.size());
    // Small calls skip the stack check; larger ones ask for room beyond their arguments.
    if (count > LUA_MINSTACK / 2 && !lua_checkstack(entry.L, count + LUA_MINSTACK)) {
        throw Error("too many arguments");
    }
    const int handler = entry.PushHandler();
    Push(entry.L);
    for (const Value& argument : arguments) PushValue(entry.L, argument);
    entry.vm->Call(handler, count, results);
}

Value ScriptTable::Get(const Value& key) const {
    const Entry entry(*vm);
    Push(entry.L);
    PushValue(entry.L, key);
    lua_rawget(entry.L, -2);
    return ReadValue(entry.L, lua_gettop(entry.L));
}

std::vector<Table::Entry> ScriptTable::Entries() const {
    const Entry entry(*vm);
    Push(entry.L);
    const int table = lua_gettop(entry.L);
    std::vector<Table::Entry> entries;
    // `lua_next` needs the previous key on top, so each round pops only the value.
    for (lua_pushnil(entry.L); lua_next(entry.L, table); lua_pop(entry.L, 1)) {
        entries.emplace_back(ReadValue(entry.L, table + 1), ReadValue(entry.L, table + 2));
    }
    return entries;
}

}  // namespace Engine

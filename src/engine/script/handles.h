#pragma once

#include "engine/script/vm.h"

/// The bodies of the handles through which C++ holds Lua values. Private to this folder.
namespace Engine {

/// Keeps one Lua value alive.
class Pinned {
public:
    Pinned(lua_State* L, int index);
    Pinned(const Pinned&) = delete;
    ~Pinned() { Unpin(); }

    bool IsGone() const { return reference == LUA_NOREF || !vm->main; }
    /// Pushes nil when it is gone.
    void Push(lua_State* L) const {
        IsGone() ? lua_pushnil(L) : lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
    }

protected:
    void Unpin();

    const Hold<Vm> vm;

private:
    int reference;
};

class ScriptFunction final : public Function::Body, public Pinned {
public:
    ScriptFunction(lua_State* L, int index);

    void Invoke(Arguments arguments, Results* results) override;
    void Release() override { Unpin(); }
    bool IsReleased() const override { return IsGone(); }
    const void* Identity() const override { return identity; }

private:
    const void* const identity;
};

/// Reads are raw: no script runs on behalf of a table.
class ScriptTable final : public Table::Body, public Pinned {
public:
    using Pinned::Pinned;

    Table::Form GetForm() const override { return Table::Form::Script; }
    Value Get(const Value& key) const override;
    std::vector<Table::Entry> Entries() const override;
};

class ForeignValue final : public Counted, public Pinned {
public:
    using Pinned::Pinned;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/function.h"

namespace Engine {

struct Vm;

/// The Lua state, of which one can be open at a time. Main thread only.
///
/// Every C++ exception under a call from Lua becomes a Lua error, and every Lua error under a call
/// from C++ is thrown as a `LuaError`. Once the state is closed, every operation throws.
class LuaState {
public:
    /// Gives the source of the script at a slash-separated path, or throws.
    using Reader = std::function<std::string(const std::string& name)>;

    /// Opens the standard libraries. `require`, `dofile` and `loadfile` go through `reader`.
    explicit LuaState(Reader reader);
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    ~LuaState();

    /// Makes "cjson" and "cjson.safe" loaded modules.
    void OpenJson();
    /// Lets scripts require "socket.core" and "mime.core".
    void OpenSockets();
    /// Gives scripts every declared type.
    void Bind();

    void DoFile(const std::string& name);
    /// Runs `source`, which sees `arguments` as `...`.
    Results DoString(std::string_view source, const std::string& name, Arguments arguments = {});

    /// The function at a dotted path such as "Game.OnInitOK"; empty when there is none.
    LuaFunction FindFunction(std::string_view path);
    /// Looks the function at a dotted path up anew and calls it, which is cheaper than finding it
    /// first. Nothing when there is no such function; a Lua error is thrown.
    std::optional<Results> CallFunction(std::string_view path, Arguments arguments);

    void CollectGarbage();
    /// Frees the Lua values of destroyed objects that no script holds any more.
    void DropUnusedHandles();

    std::size_t MemoryInUse() const;
    /// How many Lua values the host is keeping alive.
    std::size_t HandleCount() const;

    /// Takes effect at once, or, when Lua is running, as soon as it has returned.
    void Close();

private:
    Vm& Use() const;

    const Hold<Vm> vm;
};

}  // namespace Engine

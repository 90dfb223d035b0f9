#pragma once

#include <memory>
#include <optional>

#include "engine/scene/lua_driver.h"
#include "host/core/base.h"
#include "host/core/lua_loader.h"

namespace Corvane {

/// Owns the application's one Lua state. It makes the state, with every declared class bound and
/// cjson loaded, when it wakes; `InitStart` runs "Main.lua" and starts the per-frame beats. The
/// game manager closes it when the game ends, after the network has said goodbye; otherwise it
/// closes with the component. Main thread only.
class LuaManager final : public Manager {
public:
    /// Adds the data folder's "lua" folder to the search, runs "Main.lua" and its `Main`, and
    /// starts the driver. Throws, before the driver starts, when either is missing or fails.
    void InitStart();

    /// Throws when the script is nowhere or fails, and once the state is closed.
    void DoFile(const std::string& filename);

    /// Calls the function at a dotted path with `args` and gives all its results. Nothing, after a
    /// warning, when there is no such function; a Lua error is thrown.
    std::optional<Engine::Results> CallFunction(const std::string& funcName,
                                                Engine::Arguments args);

    void LuaGC();
    void cleanEmptyRefrence();

    /// Stops the driver and closes the state; harmless when closed already. Called from Lua, it
    /// takes effect once Lua has returned.
    void Close();

    /// Lets scripts require "socket.core" and "mime.core".
    void OpenLuaSocket();

    /// Throws once the state is closed.
    Engine::LuaState& State() const;
    bool IsOpen() const { return lua != nullptr; }
    const LuaLoader* Loader() const { return loader.get(); }

private:
    void Awake() override;

    /// Shared with the state's reader, which may outlive a `Close` from Lua until Lua returns.
    std::shared_ptr<LuaLoader> loader;
    std::unique_ptr<Engine::LuaState> lua;
    Engine::Ref<Engine::LuaDriver> loop;
};

}  // namespace Corvane

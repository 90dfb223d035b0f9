#pragma once

#include "engine/scene/behaviour.h"
#include "engine/script/lua_state.h"

namespace Engine {

/// Gives a bound state `Engine.Coroutine`. Its waits are resumed for as long as `owner` lives.
void OpenCoroutines(LuaState& lua, Behaviour& owner);

/// The Lua event tables `UpdateBeat`, `LateUpdateBeat` and `FixedUpdateBeat`, as the functions that
/// raise them.
struct Beats {
    LuaFunction update;
    LuaFunction lateUpdate;
    LuaFunction fixedUpdate;

    /// Defines the three tables in a state.
    static Beats Open(LuaState& lua);
};

/// Raises the beats on every frame.
class LuaDriver final : public Behaviour {
public:
    Beats beats;

private:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

}  // namespace Engine

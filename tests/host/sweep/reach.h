#pragma once

#include <array>

#include "engine/base/files.h"
#include "engine/script/lua_state.h"

namespace Testing {

/// reach.lua's table, as the argument of a sweep's script.
inline std::array<Engine::Value, 1> Reach(Engine::LuaState& state) {
    return {state.DoString(Engine::Files::Read(TEST_FOLDER "/reach.lua"), "@reach.lua").First()};
}

}  // namespace Testing

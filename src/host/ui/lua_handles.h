#pragma once

#include <vector>

#include "engine/base/function.h"

namespace Corvane {

/// The Lua functions that a control was given, kept, repeats and replaced ones too, until the
/// control is destroyed, and then released together in the order they came. Main thread only.
class LuaHandles {
public:
    /// Keeps `function`, an empty one too, and gives it back.
    const Engine::LuaFunction& Keep(Engine::LuaFunction function) {
        return functions.emplace_back(std::move(function));
    }
    /// Releases each handle that is still alive, once, and forgets them all.
    void ReleaseAll() {
        std::vector<Engine::LuaFunction> kept = std::move(functions);
        functions.clear();
        for (const Engine::LuaFunction& function : kept) {
            if (function) function.Release();
        }
    }
    std::size_t Size() const { return functions.size(); }

private:
    std::vector<Engine::LuaFunction> functions;
};

}  // namespace Corvane

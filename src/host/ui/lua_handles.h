#pragma once

#include <utility>
#include <vector>

#include "engine/base/event.h"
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
    /// Keeps `function` and adds it to the listeners of `event`, one of the control's own, which
    /// hears it no more once the handles are released.
    void Listen(Engine::EventBase& event, Engine::LuaFunction function) {
        listeners.emplace_back(&event, event.AddFunction(Keep(std::move(function))));
    }
    /// Releases each handle that is still alive, once, and forgets them all. The listeners go
    /// first: one that destroyed the control may be in the middle of its event, which must not
    /// call the rest of them released.
    void ReleaseAll() {
        for (const auto& [event, id] : std::exchange(listeners, {})) event->Remove(id);
        std::vector<Engine::LuaFunction> kept = std::move(functions);
        functions.clear();
        for (const Engine::LuaFunction& function : kept) {
            if (function) function.Release();
        }
    }
    std::size_t Size() const { return functions.size(); }

private:
    std::vector<Engine::LuaFunction> functions;
    std::vector<std::pair<Engine::EventBase*, Engine::ListenerId>> listeners;
};

}  // namespace Corvane

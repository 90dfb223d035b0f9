#pragma once

#include "engine/base/function.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

/// Runs one clearing of memory on an object of its own, kept across scene loads, that goes when
/// the clearing ends. Main thread only.
class ClearMemoryDelegate final : public Engine::Behaviour {
public:
    /// Frees what waits to be freed, unloads the unused assets and waits for that, collects Lua's
    /// garbage, then calls `callback` and destroys the object. An error in `callback` ends the
    /// task in the log, leaving the object and the handle.
    void ClearMemoryCoroutine(Engine::LuaFunction callback);

private:
    void Awake() override;
    Engine::Task Clearing(Engine::LuaFunction callback);
};

namespace Util {

/// Unloads the unused assets, frees what waits to be freed and collects Lua's garbage, at once.
void ClearMemory();
/// Starts a clearing on a new object "ClearMemoryDelegate" and returns.
void StartClearMemoryCoroutine(Engine::LuaFunction callback);
/// Drops the Lua values of destroyed objects.
void CleanLuaRef();
/// Adds a handler of the low-memory warning that calls `luafunc`; none is ever removed.
void SetLowMemoryLuaDelegate(Engine::LuaFunction luafunc);

}  // namespace Util
}  // namespace Corvane

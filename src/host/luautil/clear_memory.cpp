#include "host/luautil/clear_memory.h"

#include "engine/assets/bundle.h"
#include "engine/device/low_memory.h"
#include "engine/scene/scene.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"

namespace Corvane {
namespace {

LuaManager* Lua() {
    return AppFacade::GetManager<LuaManager>(std::string(ManagerName::Lua));
}

/// The engine frees what waits to be freed between frames: waiting for the next frame is the
/// collection of host garbage.
Engine::Task CollectHostGarbage() {
    co_await Engine::NextFrame();
}

}  // namespace

void ClearMemoryDelegate::Awake() {
    Engine::Scene::KeepAcrossScenes(Owner());
}

void ClearMemoryDelegate::ClearMemoryCoroutine(Engine::LuaFunction callback) {
    StartTask(Clearing(std::move(callback)));
}

Engine::Task ClearMemoryDelegate::Clearing(Engine::LuaFunction callback) {
    co_await CollectHostGarbage();
    Engine::Bundle::UnloadUnusedAssets();
    // The assets let go of are freed when this frame ends.
    co_await CollectHostGarbage();
    if (LuaManager* lua = Lua()) lua->LuaGC();
    if (callback) callback.Call();
    if (callback.GetBody()) callback.Release();
    Owner().Destroy();
}

namespace Util {

void ClearMemory() {
    Engine::Bundle::UnloadUnusedAssets();
    // Objects that lost their last reference are freed when this frame ends.
    if (LuaManager* lua = Lua()) lua->LuaGC();
}

void StartClearMemoryCoroutine(Engine::LuaFunction callback) {
    const Engine::Ref<Engine::SceneObject> object =
        Engine::SceneObject::Create("ClearMemoryDelegate");
    object->AddComponent<ClearMemoryDelegate>()->ClearMemoryCoroutine(std::move(callback));
}

void CleanLuaRef() {
    if (LuaManager* lua = Lua()) lua->cleanEmptyRefrence();
}

void SetLowMemoryLuaDelegate(Engine::LuaFunction luafunc) {
    Engine::LowMemory().Add([luafunc] { luafunc.Call(); });
}

}  // namespace Util
}  // namespace Corvane

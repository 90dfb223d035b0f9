#include "app/player/start_scene.h"

#include "engine/base/error.h"
#include "engine/scene/scene.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/main.h"

namespace App {

void BuildStartScene() {
    Engine::SceneObject::Create("GameManager");
    Engine::SceneObject::Create("Main")->AddComponent<Corvane::Main>();
}

void StartLuaWhenReady() {
    static bool started = false;
    if (started) return;
    auto* lua =
        Corvane::AppFacade::GetManager<Corvane::LuaManager>(std::string(Corvane::ManagerName::Lua));
    if (!lua) return;
    started = true;
    Engine::Guard([&] { lua->InitStart(); });
}

}  // namespace App

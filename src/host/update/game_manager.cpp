/*
 * Drives the start-up from the moment the manager wakes. `Awake` clears out old scripts and calls
 * `Init`, which begins the update as a task, or on the web skips it and goes straight to
 * `OnResourceInited`. That in turn readies the bundles and hands over to Lua. At the end
 * `OnDestroy` takes the network and Lua down in that order.
 */
#include "host/update/game_manager.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "engine/device/settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "host/content/resource_manager.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util.h"
#include "host/native/native_center.h"
#include "host/net/network_manager.h"
#include "host/update/hot_update_ui.h"

namespace Corvane {

void GameManager::Awake() {
    Engine::Log::Info("GameManager awakes");
    const std::string hideDebug = NativeCenter::Instance().ReadMeta("HIDE_DEBUG");
    Engine::Log::Info("hidedebug is {}", hideDebug);
    if (hideDebug == "close") {
        if (const auto console = Engine::Scene::Find(std::string(debugConsole))) {
            console->SetActive(false);
        }
    }
    // Stored before the deletion starts, so that an interrupted one is not repeated.
    const std::string key = "CHECK_VER4_" + Engine::Launch::Current().version;
    // The key holds the version, so the folder is deleted once for each version that runs, before
    // the update looks at the data folder.
    if (Engine::Settings::GetInt(key, 0) == 0) {
        Engine::Settings::SetInt(key, 1);
        const std::string old = Util::DataPath() + "Lua";
        if (Engine::Files::IsFolder(old)) {
            Engine::Log::Info(" delete dir: {}", old);
            Engine::Files::RemoveFolder(old);
        }
    }
    Init();
}

void GameManager::Init() {
    // The update and the game outlast the start scene, so their owner must survive a scene change.
    Engine::Scene::KeepAcrossScenes(Owner());
    CheckExtractResource();
    Engine::Application::SetScreenSleeps(false);
    if (Engine::Launch::Current().platform != Engine::Platform::Web) {
        Engine::Application::SetTargetFrameRate(60);
    }
}

void GameManager::CheckExtractResource() {
    if (Engine::Launch::Current().platform == Engine::Platform::Web) {
        OnResourceInited();
        return;
    }
    Engine::Log::Info("CheckExtractResource");
    // An earlier run is stopped first, since two of them would write to the same data folder.
    updating.Stop();
    updating = StartTask(OnUpdateResource());
}

void GameManager::OnResourceInited() {
    HotUpdateUI::UpdateProcess(100, 100);
    HotUpdateUI::UpdateText("更新完毕，正在进入游戏...");
    // The bundle manager comes before Lua, so it is initialized by the time the first script runs.
    // Without one the game still starts.
    if (ResourceManager* resources = ResManager()) resources->Initialize();
    OnInitialize();
}

void GameManager::OnInitialize() {
    LuaManager* lua = GetLuaManager();
    if (!lua) throw Engine::Error("there is no Lua manager to start the game");
    lua->InitStart();
    // Loaded before the call below, which looks up "OnInitOK" in "Game".
    lua->DoFile("Logic/Game");
    Util::CallMethod("Game", "OnInitOK");
}

void GameManager::OnDestroy() {
    LuaManager* lua = GetLuaManager();
    // The network's goodbye is a Lua function, which a closed state no longer has.
    NetworkManager* network = NetManager();
    // With no Lua manager at all the network is still unloaded; with one, only while its state is
    // open.
    if (network && (!lua || lua->IsOpen())) Engine::Guard([&] { network->Unload(); });
    if (lua) lua->Close();
    Engine::Log::Info("~GameManager was destroyed");
}

// The cause goes to the log alone; the player sees the same fixed text for every failure.
void GameManager::Fail(const std::string& problem) {
    Engine::Log::Error("the update stops: {}", problem);
    HotUpdateUI::UpdateText("更新失败，请检查网络后重新启动游戏");
}

}  // namespace Corvane

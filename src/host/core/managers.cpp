// The start-up: the one place that knows every manager.
#include "engine/base/convert.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "host/content/resource_manager.h"
#include "host/core/debug_views.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/object_pool.h"
#include "host/core/panel_manager.h"
#include "host/core/sound_manager.h"
#include "host/core/start_up_command.h"
#include "host/core/timer_manager.h"
#include "host/luautil/util.h"
#include "host/net/network_manager.h"
#include "host/update/game_manager.h"

namespace Corvane {

void StartUpCommand::Execute(const Message&) {
    // A failed check leaves the application without view or managers. The facade still removes the
    // start-up command afterwards, so calling StartUp again does not retry.
    if (!Util::CheckEnvironment()) return;
    // The debug view is optional: a scene without this object starts without it.
    if (const Engine::Ref<Engine::SceneObject> generator = Engine::Scene::Find("GlobalGenerator")) {
        generator->AddComponent<AppView>();
    }
    AppFacade& facade = AppFacade::Instance();
    // Registered before the network manager is added, so its events find their command from the
    // start.
    facade.RegisterCommand(std::string(NotiConst::DISPATCH_MESSAGE),
                           Controller::TypeOf<SocketCommand>());
    // A manager already registered under the name is kept, not added twice. The game manager comes
    // last, so the others can be looked up by the time it is created.
    facade.AddManager<LuaManager>(std::string(ManagerName::Lua));
    facade.AddManager<PanelManager>(std::string(ManagerName::Panel));
    facade.AddManager<SoundManager>(std::string(ManagerName::Sound));
    facade.AddManager<TimerManager>(std::string(ManagerName::Timer));
    facade.AddManager<NetworkManager>(std::string(ManagerName::Network));
    facade.AddManager<ResourceManager>(std::string(ManagerName::Resource));
    facade.AddManager<ObjectPoolManager>(std::string(ManagerName::ObjectPool));
    facade.AddManager<GameManager>(std::string(ManagerName::Game));
}

void SocketCommand::Execute(const Message& message) {
    if (message.Body().IsNil()) return;
    const auto pair = message.Body().As<Engine::Results>();
    // The size test comes first, so the second entry is read only when it exists.
    if (pair.size() != 2 || !pair[1].LiveObject()) {
        throw Engine::Error("a network event is a pair of a code and a buffer");
    }
    Dispatch(pair[0].As<int>(), *pair[1].LiveObject());
}

// Util.CallMethod("Network", "OnSocket") for each event, without its costs: a Lua function made
// once per state looks the handler up on each call, as Lua would, and reports a missing one.
void SocketCommand::Dispatch(int code, Engine::Object& buffer) {
    // Both last from one event to the next: the function is made on the first event, and again
    // when it is empty or the open state is a different object.
    static Engine::LuaFunction onSocket;
    static const Engine::LuaState* madeIn = nullptr;
    LuaManager* lua = AppFacade::GetManager<LuaManager>(std::string(ManagerName::Lua));
    // Events that arrive without an open state are dropped quietly; State would throw.
    if (!lua || !lua->IsOpen()) return;
    if (!onSocket || madeIn != &lua->State()) {
        const Engine::Value missing = Engine::ToValue(Engine::Function::Wrap([](Engine::Arguments) {
            Engine::Log::Warning("Lua function Network.OnSocket not exists");
            return Engine::Value();
        }));
        // The chunk receives the host function as its one argument and returns a closure that
        // holds it. The closure fetches Network.OnSocket for each event, so a handler replaced by
        // a script takes effect at once. Using rawget bypasses any metatable on the globals, so a
        // missing Network reads as nil and leads to the warning.
        onSocket = lua->State()
                       .DoString(R"(
                local missing = ...
                return function(code, buffer)
                    local network = rawget(_G, "Network")
                    local handler = type(network) == "table" and network.OnSocket
                    if type(handler) ~= "function" then return missing() end
                    handler(code, buffer)
                end)",
                                 "Network.OnSocket", {&missing, 1})
                       .First()
                       .As<Engine::LuaFunction>();
        // Noted only after the chunk succeeded; if it throws, the next event tries again.
        madeIn = &lua->State();
    }
    onSocket.Call(code, &buffer);
}

}  // namespace Corvane

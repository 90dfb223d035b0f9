// Calls up into the Lua manager of the core.
#include "engine/base/global.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util.h"

namespace Corvane::Util {

std::optional<Engine::Results> CallFunction(const std::string& func, Engine::Arguments args) {
    LuaManager* lua = AppFacade::Instance().GetManager<LuaManager>(std::string(ManagerName::Lua));
    if (!lua) return std::nullopt;
    return lua->CallFunction(func, args);
}

std::optional<Engine::Results> CallMethod(const std::string& module, const std::string& func,
                                          Engine::Arguments args) {
    return CallFunction(module + "." + func, args);
}

Engine::Ref<Engine::Object> LoadMainAssetAtPath(const std::string& assetPath) {
    const Engine::Value path(assetPath);
    const std::optional<Engine::Results> results =
        CallMethod("Game", "HostraLoadResource", {&path, 1});
    if (!results || results->empty()) {
        throw Engine::Error("Game.HostraLoadResource gave nothing for {}", assetPath);
    }
    const Engine::Value& first = results->front();
    if (first.IsNil()) return nullptr;
    if (!first.Is(Engine::Value::Kind::Object)) {
        throw Engine::Error("Game.HostraLoadResource gave a {} for {}", first.KindName(),
                            assetPath);
    }
    return first.As<Engine::Ref<Engine::Object>>();
}

void UnLoadMainAssetAtPath(const std::string& assetPath) {
    const Engine::Value path(assetPath);
    CallMethod("Game", "HostraUnLoadResource", {&path, 1});
}

void InitLuaLoadResFunction(Engine::LuaFunction luafunc) {
    // Kept for good: scripts rely on the handle staying valid.
    Engine::Global<Engine::LuaFunction>() = std::move(luafunc);
}

}  // namespace Corvane::Util

/*
 * Lets Lua look up types and managers by name, and passes host data into Lua callbacks. The
 * manager getters share one helper over the facade's registry.
 */
#include "host/core/lua_helper.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "host/core/facade.h"

namespace Corvane::LuaHelper {
namespace {

// Asks for the base class, so the cast in GetManager accepts whatever class is registered.
Engine::Ref<Engine::Object> Registered(std::string_view name) {
    return AppFacade::GetManager<Engine::Object>(std::string(name));
}

}  // namespace

const Engine::Type* GetType(const std::string& classname) {
    return Engine::Types().Find(classname);
}

Engine::Ref<Engine::Object> GetPanelManager() {
    return Registered(ManagerName::Panel);
}

Engine::Ref<Engine::Object> GetResManager() {
    return Registered(ManagerName::Resource);
}

Engine::Ref<Engine::Object> GetNetManager() {
    return Registered(ManagerName::Network);
}

Engine::Ref<Engine::Object> GetSoundManager() {
    return Registered(ManagerName::Sound);
}

void OnCallLuaFunc(const Engine::Bytes& data, const Engine::LuaFunction& func) {
    // Lua receives a string of the bytes, not an `Engine.Bytes`: callbacks use `:sub` and
    // `string.byte` on it.
    if (func) func.Call(data.data);
    // Comes after the callback, so a callback that throws leaves no log line.
    Engine::Log::Warning("OnCallLuaFunc length:>>{}", data.data.size());
}

void OnJsonCallFunc(const std::string& data, const Engine::LuaFunction& func) {
    // The length counts UTF-16 units, not bytes: a two-byte "é" counts as one, a four-byte emoji
    // as two.
    Engine::Log::Warning("OnJsonCallback data:>>{} lenght:>>{}", data,
                         Engine::ToUtf16(data).size());
    if (func) func.Call(data);
}

}  // namespace Corvane::LuaHelper

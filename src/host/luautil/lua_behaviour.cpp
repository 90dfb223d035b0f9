/*
 * Forwards scene events to the Lua table that carries the owner's name, and binds Lua functions to
 * button clicks. `Awake`, `Start` and the two click targets are plain calls; `AddClick` keeps its
 * function in `buttons` under the object's name and adds a listener to the button. Destruction
 * empties that map before the base class's own `OnDestroy` runs.
 */
#include "host/luautil/lua_behaviour.h"

#include "engine/base/log.h"
#include "engine/toolkit/selectable.h"
#include "host/luautil/util.h"

namespace Corvane {

void LuaBehaviour::Awake() {
    const std::array<Engine::Value, 1> arguments{Engine::ToValue(Owner())};
    Util::CallMethod(Owner().name, "Awake", arguments);
}

void LuaBehaviour::Start() {
    Util::CallMethod(Owner().name, "Start");
}

void LuaBehaviour::OnClick() {
    Util::CallMethod(Owner().name, "OnClick");
}

void LuaBehaviour::OnClickEvent(const Engine::Ref<Engine::SceneObject>& go) {
    const std::array<Engine::Value, 1> arguments{Engine::ToValue(go)};
    Util::CallMethod(Owner().name, "OnClick", arguments);
}

void LuaBehaviour::AddClick(const Engine::Ref<Engine::SceneObject>& go,
                            Engine::LuaFunction luafunc) {
    if (!go || !luafunc) return;
    if (!buttons.try_emplace(go->name, luafunc).second) {
        throw Engine::Error("An item with the same key has already been added. Key: {}", go->name);
    }
    const Engine::Ref<Engine::Button> button = go->GetComponent<Engine::Button>();
    if (!button) throw Engine::Error("the object {} has no Engine.Button", go->name);
    // Held weakly: the listener lives on the object's own button, so a strong reference would let
    // the object keep itself alive.
    const Engine::WeakRef<Engine::SceneObject> clicked = go;
    button->onClick.Add([luafunc, clicked] { luafunc.Call(clicked); });
}

void LuaBehaviour::RemoveClick(const Engine::Ref<Engine::SceneObject>& go) {
    if (!go) return;
    if (Engine::LuaFunction* handle = Engine::Find(buttons, go->name)) {
        // `handle` points into the map, so it is released before the erase destroys it.
        handle->Release();
        buttons.erase(go->name);
    }
}

void LuaBehaviour::ClearClick() {
    for (auto& [name, handle] : buttons) {
        if (handle) handle.Release();
    }
    buttons.clear();
}

void LuaBehaviour::OnDestroy() {
    ClearClick();
    Engine::Log::Info("~{} was destroy!", Owner().name);
    View::OnDestroy();
}

}  // namespace Corvane

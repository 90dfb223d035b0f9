#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/pointer_event.h"
#include "host/ui/click_hooks.h"
#include "host/ui/lua_handles.h"

namespace Corvane::Scripts::Utility {

/// A click target for Lua: a click function called without arguments, and the tutorial and
/// replacement hooks, which get the scene object. Clicks are ignored while the UI input lock is
/// above 0. Keeps every function that it was given until it is destroyed. Main thread only.
class PointerClick final : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    void SetOnClickLuaCallback(Engine::LuaFunction f) { onClickFuc = handles.Keep(std::move(f)); }
    void SetTutoCallback(Engine::LuaFunction f) { hooks.tutorial = handles.Keep(std::move(f)); }
    void ReplaceActionWithLuaFunc(Engine::LuaFunction f, bool forever);
    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnMouseDown() {}
    void OnMouseUpAsButton() {}

private:
    void OnDestroy() override { handles.ReleaseAll(); }

    LuaHandles handles;
    Engine::LuaFunction onClickFuc;
    ClickHooks hooks;
};

/// Asks Lua for the click sound `se` on every click, whatever the lock.
class PeltoButtonClickSe final : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    std::optional<std::string> se;  ///< None passes nil.

    void OnPointerClick(Engine::PointerEvent& event) override;
};

}  // namespace Corvane::Scripts::Utility

/*
 * Routes engine events to Lua handlers held in fields, with errors caught and logged for the
 * scene's own events. A setter stores its handler through `Set`, which has `WakeSteps` rebuild the
 * three per-frame calls and rejoin their steps; a frame method then either runs its call or leaves
 * its step. Button clicks and animation keywords take a separate path, through maps keyed by
 * object name and by keyword. On destruction the Lua handler runs first and the handles are
 * released after it.
 */
#include "host/luautil/lua_delegate_behavior.h"

#include "engine/base/log.h"
#include "engine/motion/motion.h"
#include "engine/toolkit/rect_layout.h"
#include "engine/toolkit/selectable.h"

namespace Corvane {
namespace {

using Engine::Log::Info;

/// Calls `handle` if it is present; an error is logged by `report` and the component goes on.
template <class Report, class... Args>
void CallGuarded(const Engine::LuaFunction& handle, const Report& report, const Args&... args) {
    // An event without a handler ends here and logs nothing.
    if (!handle) return;
    try {
        handle.Call(args...);
    } catch (const std::exception& error) {
        report(error);
    }
}

// Takes the calls that `WakeSteps` prepared. It does not test for an empty one, because the frame
// methods do so first in order to leave their step.
template <class Report>
void CallGuarded(const Engine::ScriptCall& call, const Report& report) {
    try {
        call.Call();
    } catch (const std::exception& error) {
        report(error);
    }
}

void MessageThenTrace(const std::exception& error) {
    Info(error.what());
    Info(Engine::TracebackOf(error));
}

void MessageAlone(const std::exception& error) {
    Info(error.what());
}

}  // namespace

void LuaDelegateBehavior::Set(LuaFunction& field, LuaFunction given) {
    // Copied into the list before the move below empties `given`. An empty function is not listed
    // but still reaches the field, which is how a handler is unset.
    if (given) luaFunctions.push_back(given);
    field = std::move(given);
    WakeSteps();
}

void LuaDelegateBehavior::WakeSteps() {
    const Engine::Value self(&Owner());
    updateCall = Engine::ScriptCall(_onupdate, self);
    fixedUpdateCall = Engine::ScriptCall(_onfixupdate, self);
    lateUpdateCall = Engine::ScriptCall(_onlastupdate, self);
    // Each per-frame step leaves its list while it has no handle, and comes back here.
    for (const Step step : {Step::FixedUpdate, Step::Update, Step::LateUpdate}) JoinStep(step);
}

void LuaDelegateBehavior::InitDelegate(LuaFunction onstart, LuaFunction onupdate,
                                       LuaFunction ondestroy) {
    // Assigned without `Set`, so these three do not enter `luaFunctions`, and the per-frame calls
    // are rebuilt once, after the last assignment.
    _onstart = std::move(onstart);
    _onupdate = std::move(onupdate);
    _ondestroy = std::move(ondestroy);
    WakeSteps();
}

void LuaDelegateBehavior::Start() {
    CallGuarded(_onstart, MessageThenTrace, Owner());
}

void LuaDelegateBehavior::OnEnable() {
    CallGuarded(_onenbaled, MessageThenTrace, Owner());
}

void LuaDelegateBehavior::OnDisable() {
    CallGuarded(_ondisabled, MessageThenTrace, Owner());
}

void LuaDelegateBehavior::Update() {
    // The call is empty while `_onupdate` is, and again after `ClearDelegates`; the step then
    // stays out until `WakeSteps` joins it again.
    if (!updateCall) return SkipStep(Step::Update);
    CallGuarded(updateCall,
                [](const std::exception& error) { Info("e.Message:{}", error.what()); });
}

void LuaDelegateBehavior::FixedUpdate() {
    if (!fixedUpdateCall) return SkipStep(Step::FixedUpdate);
    CallGuarded(fixedUpdateCall, MessageAlone);
}

void LuaDelegateBehavior::LateUpdate() {
    if (!lateUpdateCall) return SkipStep(Step::LateUpdate);
    CallGuarded(lateUpdateCall, MessageAlone);
}

void LuaDelegateBehavior::OnTriggerEnter(Engine::Collider& other) {
    CallGuarded(_oncolliderenter, MessageAlone, other);
}

void LuaDelegateBehavior::OnTriggerExit(Engine::Collider& other) {
    CallGuarded(_oncolliderexit, MessageAlone, other);
}

void LuaDelegateBehavior::OnTriggerStay(Engine::Collider& other) {
    CallGuarded(_oncolliderstay, MessageAlone, other);
}

void LuaDelegateBehavior::OnDestroy() {
    // Runs before `ClearDelegates`, which releases `_ondestroy`. The guard also keeps an ordinary
    // Lua error from skipping that clearing.
    CallGuarded(
        _ondestroy,
        [](const std::exception& error) {
            Engine::Log::Error("LuaDelegateBehavior:{}", Engine::Describe(error));
        },
        Owner());
    ClearDelegates();
}

void LuaDelegateBehavior::ClearDelegates() {
    for (LuaFunction* handle : {&_onstart, &_onupdate, &_ondestroy, &_onfixupdate, &_onlastupdate,
                                &_ondisabled, &_onenbaled}) {
        if (*handle) handle->Release();
    }
    // These were built from handles that are released by now, so they are emptied too; the next
    // frame then skips its step instead of calling through them.
    for (Engine::ScriptCall* call : {&updateCall, &fixedUpdateCall, &lateUpdateCall}) {
        *call = Engine::ScriptCall();
    }
    // The trigger handlers stay: scripts that clear a screen's delegates still hear its triggers.
    luaFunctions.clear();
    ClearKeywordFunc();
}

void LuaDelegateBehavior::AddClick(const Engine::Ref<Engine::SceneObject>& go,
                                   LuaFunction luafunc) {
    if (!go || !luafunc) return;
    if (!buttons.try_emplace(go->name, luafunc).second) {
        throw Engine::Error("An item with the same key has already been added. Key: {}", go->name);
    }
    const Engine::Ref<Engine::Button> button = go->GetComponent<Engine::Button>();
    if (!button) throw Engine::Error("the object {} has no Engine.Button", go->name);
    const Engine::WeakRef<Engine::SceneObject> clicked = go;
    button->onClick.Add([luafunc, clicked] {
        // A click whose handler was removed or fails does nothing, as scripts expect.
        try {
            // The reference is weak, so a click that arrives after the object is gone stops here
            // without entering Lua.
            if (clicked) luafunc.Call(clicked);
        } catch (const std::exception&) {
        }
    });
}

void LuaDelegateBehavior::RemoveClick(const Engine::Ref<Engine::SceneObject>& go) {
    if (!go) return;
    if (LuaFunction* handle = Engine::Find(buttons, go->name)) {
        // Released first, while the pointer into the map is still valid.
        handle->Release();
        buttons.erase(go->name);
    }
}

void LuaDelegateBehavior::ClearClick() {
    for (auto& [name, handle] : buttons) handle.Release();
    buttons.clear();
}

void LuaDelegateBehavior::AddFrameEvent(const std::string& eventname, LuaFunction onevent) {
    keywordevents[eventname] = std::move(onevent);
}

void LuaDelegateBehavior::OnAnimEvent(const std::string& eventname) {
    const LuaFunction* handle = Engine::Find(keywordevents, eventname);
    if (!handle || !*handle) return;
    // The handler may itself call `AddFrameEvent` or `ClearKeywordFunc`, which would overwrite or
    // destroy the map's entry during the call; the copy stays valid. Nothing is caught here, so an
    // error goes on to whoever raised the event.
    const LuaFunction pinned = *handle;
    pinned.Call(eventname, Owner());
}

Engine::Vector2 LuaDelegateBehavior::ScreenPointToUIPoint(
    Engine::RectLayout& rect, Engine::Vector2 pos, const Engine::Ref<Engine::Object>&) const {
    // A point that cannot be mapped gives a default vector, which the caller cannot tell from a
    // real result of the same value.
    return rect.ScreenToLocal(pos).value_or(Engine::Vector2{});
}

Engine::Ref<Engine::Tween> LuaDelegateBehavior::SetTwirlaToDelegate(float start, float to,
                                                                    float duration,
                                                                    LuaFunction setter) {
    // Shared by the getter and the setter, which outlive this function. With `start` 2 the first
    // read gives 2; a step to 3 stores 3 before Lua hears of it, so the next read gives 3 even if
    // `setter` failed.
    auto value = std::make_shared<float>(start);
    return Engine::Motion::To<float>([value] { return *value; },
                                     [value, setter](float now) {
                                         *value = now;
                                         setter.Call(now);
                                     },
                                     to, duration);
}

}  // namespace Corvane

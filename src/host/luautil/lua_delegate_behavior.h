#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/function.h"
#include "engine/base/ordered_map.h"
#include "engine/motion/tween.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/collider.h"
#include "engine/script/script_call.h"

namespace Engine {
class RectLayout;
}

namespace Corvane {

/// Hands its object's engine events to Lua functions: start, enable, disable, each frame, each late
/// frame, each fixed step, trigger contacts and destruction. An error in one of those functions is
/// logged and the next event calls it again. It also binds clicks of other objects' buttons, by
/// object name, and animation keyword events. Main thread only.
///
/// Destruction calls `_ondestroy` and then `ClearDelegates`, which releases every handle but the
/// three of the triggers and the clicks; those stay callable while the component lives. The
/// per-frame functions are called through calls made when they are set, so they change and are
/// released through the setters and `ClearDelegates`.
class LuaDelegateBehavior final : public Engine::Behaviour, public Engine::TriggerHandler {
    // What each frame calls, with the object as the argument; first, near what the frame reads of
    // every behaviour.
    Engine::ScriptCall updateCall;
    Engine::ScriptCall fixedUpdateCall;
    Engine::ScriptCall lateUpdateCall;

public:
    using LuaFunction = Engine::LuaFunction;

    LuaFunction _onstart;
    LuaFunction _onupdate;
    LuaFunction _ondestroy;
    LuaFunction _onfixupdate;
    LuaFunction _onlastupdate;
    LuaFunction _oncolliderenter;
    LuaFunction _oncolliderexit;
    LuaFunction _oncolliderstay;
    LuaFunction _onenbaled;
    LuaFunction _ondisabled;
    std::vector<LuaFunction> luaFunctions;  ///< Keeps the handles that the setters were given.
    Engine::OrderedMap<std::string, LuaFunction> buttons;
    Engine::OrderedMap<std::string, LuaFunction> keywordevents;
    bool isAwaked = false;
    std::string testString = "Not inited";

    void ForceAwake() { isAwaked = true; }
    void HandAwake() { isAwaked = true; }
    void InitDelegate(LuaFunction onstart, LuaFunction onupdate, LuaFunction ondestroy);

    void SetOnStartDelegate(LuaFunction f) { Set(_onstart, std::move(f)); }
    void SetOnUpdateDelegate(LuaFunction f) { Set(_onupdate, std::move(f)); }
    void SetOnDestroyDelegate(LuaFunction f) { Set(_ondestroy, std::move(f)); }
    void SetOnFixUpdateDelegate(LuaFunction f) { Set(_onfixupdate, std::move(f)); }
    void SetOnEnabledDelegate(LuaFunction f) { Set(_onenbaled, std::move(f)); }
    void SetOnDisableDelegate(LuaFunction f) { Set(_ondisabled, std::move(f)); }
    void SetOnLastUpdateDelegate(LuaFunction f) { Set(_onlastupdate, std::move(f)); }
    void SetOnColliderEnterDelegate(LuaFunction f) { Set(_oncolliderenter, std::move(f)); }
    void SetOnColliderExitDelegate(LuaFunction f) { Set(_oncolliderexit, std::move(f)); }
    void SetColliderStayDelegate(LuaFunction f) { Set(_oncolliderstay, std::move(f)); }

    /// Releases the handles of every event but the triggers; empties the lists, not the clicks.
    void ClearDelegates();

    /// Calls `luafunc` with `go` on each click of `go`'s button; errors are dropped. Throws for a
    /// second object of the same name, and after adding the entry when `go` has no button.
    void AddClick(const Engine::Ref<Engine::SceneObject>& go, LuaFunction luafunc);
    /// Releases the handle; its listener stays, and does nothing.
    void RemoveClick(const Engine::Ref<Engine::SceneObject>& go);
    void ClearClick();

    /// Replaces the handler of the keyword without releasing the earlier one.
    void AddFrameEvent(const std::string& eventname, LuaFunction onevent);
    /// What animation events call: the keyword's handler, with the keyword and the object.
    void OnAnimEvent(const std::string& eventname);
    void ClearKeywordFunc() { keywordevents.clear(); }

    /// The point of `rect`'s own space under the screen point; `cam` is unused until cameras
    /// place canvases, since every canvas covers the screen.
    Engine::Vector2 ScreenPointToUIPoint(Engine::RectLayout& rect, Engine::Vector2 pos,
                                         const Engine::Ref<Engine::Object>& cam) const;
    /// A tween of a float whose steps go to `setter`, unguarded.
    Engine::Ref<Engine::Tween> SetTwirlaToDelegate(float start, float to, float duration,
                                                   LuaFunction setter);

private:
    void Set(LuaFunction& field, LuaFunction given);
    /// Makes the per-frame calls anew, and puts the steps that have one back into the frame.
    void WakeSteps();

    void Awake() override { isAwaked = true; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Corvane

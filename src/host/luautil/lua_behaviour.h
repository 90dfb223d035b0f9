#pragma once

#include "engine/base/function.h"
#include "engine/base/ordered_map.h"
#include "host/core/base.h"

namespace Corvane {

/// Ties a scene object to the Lua table named like it: `Awake` with the object when it wakes,
/// `Start` before its first frame, `OnClick` on clicks. Every call goes through `Util::CallMethod`
/// with the object's name at that moment, unguarded: a Lua error reaches the engine's log.
class LuaBehaviour final : public View {
public:
    Engine::OrderedMap<std::string, Engine::LuaFunction> buttons;

    /// Calls `luafunc` with `go` on each click of its button, unguarded. Throws for a second
    /// object of the same name, and after adding the entry when `go` has no button.
    void AddClick(const Engine::Ref<Engine::SceneObject>& go, Engine::LuaFunction luafunc);
    /// Releases the handle; the listener stays, and its clicks fail in the log.
    void RemoveClick(const Engine::Ref<Engine::SceneObject>& go);
    void ClearClick();

    /// Targets for scene events.
    void OnClick();
    void OnClickEvent(const Engine::Ref<Engine::SceneObject>& go);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Corvane

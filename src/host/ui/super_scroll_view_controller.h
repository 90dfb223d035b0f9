#pragma once

#include "host/ui/grid_list.h"

namespace Corvane {

/// The Lua front of the grid lists on its own object: one call sets them up with a template, a
/// count and one refresher (item, index), another binds a new count. The refresher is released
/// when the controller is destroyed; one that is replaced is not. Main thread only.
class SuperScrollViewController final : public Engine::Behaviour {
public:
    Engine::Ref<UIVertical> mList;
    Engine::Ref<UIHorizontal> mList2;

    void NewScroll(Engine::Ref<Engine::SceneObject> item, int count, Engine::LuaFunction f);
    void ContinueScroll(int count);
    void SetRefeshDelegate(Engine::LuaFunction f) { refresh = std::move(f); }

private:
    void OnDestroy() override;
    /// Calls the refresher in place at each call, so that a new one takes over at once.
    Engine::Function Fill();

    Engine::LuaFunction refresh;
};

}  // namespace Corvane

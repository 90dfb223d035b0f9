#pragma once

#include "engine/base/event.h"
#include "engine/story/custom_ui.h"

namespace Engine::Story {
class StateManager;
}

namespace Corvane::Storlit {

/// The loading screen: shown at each start of a game load or state reset and hidden at each
/// finish, while it is enabled. A full-screen chapter gets the background and the UI's fades, a
/// hide never starting before the show's fade has ended; an overlay chapter gets no background
/// and no fades.
class CustomLoadingPanel final : public Engine::Story::CustomUI {
public:
    Engine::Ref<Engine::SceneObject> background;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task HideAfterShow(Engine::TaskHandle shown);

    Engine::Story::StateManager* stateManager = nullptr;
    Engine::TaskHandle current;
    std::vector<Engine::ListenerId> listeners;
};

}  // namespace Corvane::Storlit

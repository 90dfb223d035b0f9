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
/// and no fades, and is hidden once it has been drawn. It lies on the stage's overlay, so that it
/// is seen over the game screen while the chapter that it covers has ended.
class CustomLoadingPanel final : public Engine::Story::CustomUI {
public:
    Engine::Ref<Engine::SceneObject> background;

    void Show() override;
    void Hide() override;
    bool SeenWithoutStage() const override { return true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task HideAfterShow(Engine::TaskHandle shown, int show);
    Engine::Task HideOnceDrawn(int show);

    Engine::Story::StateManager* stateManager = nullptr;
    Engine::TaskHandle current;
    int shows = 0;  ///< Counts the shows, so that a hide knows whether its show is the last.
    std::vector<Engine::ListenerId> listeners;
};

}  // namespace Corvane::Storlit

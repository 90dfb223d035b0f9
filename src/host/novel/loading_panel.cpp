#include "host/novel/loading_panel.h"

#include "engine/base/error.h"
#include "engine/story/runtime.h"
#include "engine/story/state_manager.h"
#include "host/novel/storlit_util.h"

namespace Corvane::Storlit {

void CustomLoadingPanel::Awake() {
    CustomUI::Awake();
    stateManager = &Engine::Story::Runtime::Get<Engine::Story::StateManager>();
}

void CustomLoadingPanel::OnEnable() {
    if (!stateManager) return;
    listeners = {stateManager->onGameLoadStarted.Add(*this, [this] { Show(); }),
                 stateManager->onGameLoadFinished.Add(*this, [this] { Hide(); }),
                 stateManager->onResetStarted.Add(*this, [this] { Show(); }),
                 stateManager->onResetFinished.Add(*this, [this] { Hide(); })};
}

void CustomLoadingPanel::OnDisable() {
    // The runtime ends its services after its stage has been disabled; a state manager that is
    // no longer the runtime's has gone with its events.
    if (stateManager &&
        Engine::Story::Runtime::TryGet<Engine::Story::StateManager>() == stateManager) {
        Engine::Event<>* events[] = {&stateManager->onGameLoadStarted,
                                     &stateManager->onGameLoadFinished,
                                     &stateManager->onResetStarted, &stateManager->onResetFinished};
        for (std::size_t i = 0; i < listeners.size(); ++i) events[i]->Remove(listeners[i]);
    }
    listeners.clear();
}

void CustomLoadingPanel::Show() {
    if (!background) throw Engine::Error("CustomLoadingPanel has no background");
    ++shows;
    if (!StorlitUtil::OVERLAY) {
        background->SetActive(true);
        current = StartTask(ChangeVisibility(true));
    } else {
        background->SetActive(false);
        StartTask(ChangeVisibility(true, 0));
    }
}

void CustomLoadingPanel::Hide() {
    if (!StorlitUtil::OVERLAY) {
        StartTask(HideAfterShow(current, shows));
    } else {
        StartTask(HideOnceDrawn(shows));
    }
}

// A show that comes while a hide waits has a hide of its own to follow it: the waiting one then
// does nothing, so that chapters that end one after another see the panel whole each time.
Engine::Task CustomLoadingPanel::HideAfterShow(Engine::TaskHandle shown, int show) {
    co_await shown;
    if (show == shows) co_await ChangeVisibility(false);
}

Engine::Task CustomLoadingPanel::HideOnceDrawn(int show) {
    // A reset may start and finish within one frame: the switch waits for that frame's drawing.
    co_await Engine::EndOfFrame();
    if (show == shows) co_await ChangeVisibility(false, 0);
}

}  // namespace Corvane::Storlit

#pragma once

#include <map>

#include "engine/base/function.h"
#include "engine/story/backlog.h"
#include "engine/story/custom_ui.h"
#include "engine/toolkit/selectable.h"

namespace Corvane::Storlit {

/// The control bar under the text. When it wakes, Lua's `GlobalStorlitUtil.OnInit` gets its
/// object and sets the hooks; the skip, auto, hide and log buttons call the hooks as they were
/// then, the expand button the one held at each click. Its marks follow auto-play.
class CommonControlPanel final : public Engine::Behaviour {
public:
    static inline Engine::LuaFunction ON_SKIP_BUTTON_CLICK, ON_AUTO_BUTTON_CLICK,
        ON_SETTING_BUTTON_CLICK, ON_HIDE_BUTTON_CLICK, ON_LOG_BUTTON_CLICK, ON_EXPAND_BUTTON_CLICK;

    Engine::Ref<Engine::Button> skipButton, autoButton, hideButton, logButton, expandButton;
    Engine::Ref<Engine::SceneObject> autoOff, autoOn;

    void UpdateAutoMarks(bool enabled);

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::ListenerId autoPlayListener = 0;
};

/// A story UI whose behaviour is all Lua's: the functions registered under `typeName` get the
/// UI's object when it wakes, shows and hides.
class CommonStorlitLuaUI final : public Engine::Story::CustomUI {
public:
    using Functions = std::map<std::string, Engine::LuaFunction>;
    static inline Functions AWAKE_FUNCTIONS, VISIBLE_FUNCTIONS, NO_VISIBLE_FUNCTIONS;

    std::string typeName;

protected:
    void Awake() override;
    void OnVisibilityChanged(bool isVisible) override;

private:
    void CallFrom(const Functions& functions);
};

/// The skip confirmation: its buttons call the hooks as they were when it woke.
class CommonSkipPanel final : public Engine::Behaviour {
public:
    static inline Engine::LuaFunction ON_CANCEL_BUTTON_CLICK, ON_CONFIRM_BUTTON_CLICK;

    Engine::Ref<Engine::Button> cancelButton, confirmButton;

private:
    void Awake() override;
};

/// A backlog line in the game's look: narration is tinted from its start, with a tag left open.
class CustomBacklogMessage final : public Engine::Story::BacklogMessageView {
public:
    void Initialize(const Engine::Story::BacklogMessage& message) override;
};

/// Binds `button`'s click to the function that `hook` holds now; an empty one fails each click.
void BindCaptured(Engine::Behaviour& owner, Engine::Button& button,
                  const Engine::LuaFunction& hook);

}  // namespace Corvane::Storlit

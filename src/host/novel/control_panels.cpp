/*
 * Connects story panels to functions that Lua leaves in static hooks and maps. Hooks bound through
 * `BindCaptured` are copied as a panel wakes and must be set by then, while the expand hook and
 * the per-type maps are read at the moment of use. The control bar also follows the script
 * player's auto-play event from waking until it is destroyed.
 */
#include "host/novel/control_panels.h"

#include "engine/base/error.h"
#include "engine/motion/animator.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "host/luautil/util.h"

namespace Corvane::Storlit {

namespace Story = Engine::Story;

void BindCaptured(Engine::Behaviour& owner, Engine::Button& button,
                  const Engine::LuaFunction& hook) {
    // The listener owns this copy, so assigning the static hook later does not change the button.
    // An unset hook lets the panel wake and throws at the click.
    const Engine::LuaFunction captured = hook;
    const bool given = static_cast<bool>(captured);
    button.onClick.Add(owner, [captured, given] {
        if (!given) throw Engine::Error("the button's Lua hook was not set when its panel woke");
        captured.Call();
    });
}

void CommonControlPanel::Awake() {
    const Engine::Ref<Engine::SceneObject> self(&Owner());
    const std::array<Engine::Value, 1> arguments{Engine::ToValue(self)};
    // This call has to come before the bindings below: they copy the hooks, and would otherwise
    // take whatever was there before Lua set them.
    Util::CallMethod("GlobalStorlitUtil", "OnInit", arguments);
    BindCaptured(*this, *skipButton, ON_SKIP_BUTTON_CLICK);
    BindCaptured(*this, *autoButton, ON_AUTO_BUTTON_CLICK);
    BindCaptured(*this, *hideButton, ON_HIDE_BUTTON_CLICK);
    BindCaptured(*this, *logButton, ON_LOG_BUTTON_CLICK);
    expandButton->onClick.Add(*this, [this] {
        if (!ON_EXPAND_BUTTON_CLICK) throw Engine::Error("CommonControlPanel: no expand hook");
        ON_EXPAND_BUTTON_CLICK.Call(Engine::Ref<Engine::SceneObject>(&Owner()));
    });
    const Engine::Ref<Engine::Animator> animator = Owner().GetComponent<Engine::Animator>();
    if (!animator) throw Engine::Error("CommonControlPanel needs an animator");
    animator->keepAnimatorStateOnDisable = false;
    Story::ScriptPlayer& player = Story::Runtime::Get<Story::ScriptPlayer>();
    autoPlayListener =
        player.onAutoPlayChanged.Add(*this, [this](bool on) { UpdateAutoMarks(on); });
    // The event only tells of later changes, so the marks are set once here from the present
    // state.
    UpdateAutoMarks(player.AutoPlay());
}

void CommonControlPanel::OnDestroy() {
    // With no player left there is no event to remove the listener from.
    if (auto* player = Story::Runtime::TryGet<Story::ScriptPlayer>()) {
        player->onAutoPlayChanged.Remove(autoPlayListener);
    }
}

void CommonControlPanel::UpdateAutoMarks(bool enabled) {
    if (autoOff) autoOff->SetActive(!enabled);
    if (autoOn) autoOn->SetActive(enabled);
}

void CommonStorlitLuaUI::CallFrom(const Functions& functions) {
    // A type name with no entry, or with an empty function, is passed over in silence, unlike an
    // unset button hook.
    const auto found = functions.find(typeName);
    if (found != functions.end() && found->second) {
        found->second.Call(Engine::Ref<Engine::SceneObject>(&Owner()));
    }
}

void CommonStorlitLuaUI::Awake() {
    CustomUI::Awake();
    CallFrom(AWAKE_FUNCTIONS);
}

void CommonStorlitLuaUI::OnVisibilityChanged(bool isVisible) {
    CustomUI::OnVisibilityChanged(isVisible);
    CallFrom(isVisible ? VISIBLE_FUNCTIONS : NO_VISIBLE_FUNCTIONS);
}

void CommonSkipPanel::Awake() {
    BindCaptured(*this, *cancelButton, ON_CANCEL_BUTTON_CLICK);
    BindCaptured(*this, *confirmButton, ON_CONFIRM_BUTTON_CLICK);
}

void CustomBacklogMessage::Initialize(const Story::BacklogMessage& message) {
    // An empty author means narration: "Rain." goes in as "<color=#D4A07A>Rain.". Other text is
    // passed on unchanged with its `tagged` flag.
    if (message.author.empty()) {
        // Narration is tinted to its end, whatever tag its own text begins with.
        SetMessage("<color=#D4A07A>" + message.text);
    } else {
        ShowMessage(message.text, message.tagged);
    }
    SetAuthor(message.author);
    SetVoice(message.voiceClips);
    SetRollbackSpot(message.spot);
}

}  // namespace Corvane::Storlit

#pragma once

#include "engine/base/function.h"
#include "engine/scene/behaviour.h"
#include "host/ui/j_button.h"

namespace Corvane::Storlit {

/// A panel where the player enters or chooses something. When it wakes it becomes its class's
/// `PARENT`, and its confirm button calls, after what it did before, the function that
/// `ON_CONFIRM_BUTTON_CLICK` held then, with the button's object. Each class has its own statics.
template <class Self>
class PlayerInputPanel : public Engine::Behaviour {
public:
    static inline Engine::Ref<Engine::Transform> PARENT;
    static inline Engine::LuaFunction ON_CONFIRM_BUTTON_CLICK;

    Engine::Ref<QN::JButton> confirmButton;

private:
    void Awake() override;
};

class InputPlayerNameUI final : public PlayerInputPanel<InputPlayerNameUI> {};
class InputRestaurantNameUI final : public PlayerInputPanel<InputRestaurantNameUI> {};
class SelectGenderUI final : public PlayerInputPanel<SelectGenderUI> {};
class StartMailUI final : public PlayerInputPanel<StartMailUI> {};

/// Adds `handler` after what `button`'s click does now.
void AddClick(QN::JButton& button, Engine::LuaFunction handler);

template <class Self>
void PlayerInputPanel<Self>::Awake() {
    PARENT = &GetTransform();
    AddClick(*confirmButton, ON_CONFIRM_BUTTON_CLICK);
}

}  // namespace Corvane::Storlit

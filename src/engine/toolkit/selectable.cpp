/*
 * Keeps pointer and selection flags, derives one state from them and tints the graphic to match.
 * Handlers change a flag and then show the state, so the tint does not depend on the order in
 * which the flags were set.
 */
#include "engine/toolkit/selectable.h"

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/event_system.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    if (!value && EventSystem::Get().Selected() == &Owner())
        EventSystem::Get().SetSelected(nullptr);
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

Selectable::State Selectable::CurrentState() const {
    // The order ranks the states: a pressed control that is also selected and under the pointer
    // shows as pressed.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown) return State::Pressed;
    if (hasSelection) return State::Selected;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pointerDown = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Cleared without asking `IsInteractable`, so a control made non-interactable in mid-press
    // does not come back as pressed.
    pointerDown = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside = false;
    ShowState();
}

void Selectable::OnSelect() {
    hasSelection = true;
    ShowState();
}

void Selectable::OnDeselect() {
    hasSelection = false;
    ShowState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    // Forgotten here so that enabling the control again does not bring back an old press, hover or
    // selection.
    pointerDown = pointerInside = hasSelection = false;
    ShowState();
}

void Selectable::ShowState() {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color tint = colors.normal;
    switch (CurrentState()) {
        case State::Normal: break;
        case State::Highlighted: tint = colors.highlighted; break;
        case State::Pressed: tint = colors.pressed; break;
        case State::Selected: tint = colors.selected; break;
        case State::Disabled: tint = colors.disabled; break;
    }
    targetGraphic->SetTint(tint * colors.colorMultiplier);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Emit();
}

}  // namespace Engine

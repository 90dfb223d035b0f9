/*
 * Switches a toggle, shows its mark by alpha, and keeps a group to one toggle on. A toggle that
 * turns on reports to its group, which turns the others off through the same `SetIsOn`, so their
 * listeners hear of it too.
 */
#include "engine/toolkit/toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool value, bool notify) {
    if (isOn == value) return;
    // In a group that must keep one on, only another toggle's turning on switches this one off.
    if (!value && group && !group->allowSwitchOff) return;
    // Set before the group is told, so listeners of the toggles it turns off already see this one
    // on.
    isOn = value;
    if (isOn && group) group->NoteOn(*this);
    ShowMark();
    if (notify) onValueChanged.Emit(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) group->Remove(*this);
    group = std::move(value);
    if (group) {
        group->Add(*this);
        if (isOn) group->NoteOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark() {
    if (!graphic) return;
    const Color tint = graphic->Tint();
    graphic->SetTint(tint.WithAlpha(isOn ? 1.0f : 0.0f));
}

void ToggleGroup::NoteOn(Toggle& toggle) {
    // Walks a copy, because a listener may add or remove toggles meanwhile.
    for (const WeakRef<Toggle>& other : std::vector(toggles)) {
        if (other && other.Get() != &toggle && other->IsOn()) {
            // Without this, `SetIsOn` would refuse to turn the other toggle off.
            const bool allow = std::exchange(allowSwitchOff, true);
            other->SetIsOn(false);
            allowSwitchOff = allow;
        }
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles, [&](const WeakRef<Toggle>& each) { return each == &toggle || !each; });
}

bool ToggleGroup::AnyOn() const {
    for (const WeakRef<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) return true;
    }
    return false;
}

}  // namespace Engine

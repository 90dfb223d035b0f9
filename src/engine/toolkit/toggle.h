#pragma once

#include "engine/toolkit/selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch: a click turns it over, and `graphic` shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Tells `onValueChanged` when the value changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowMark();

    bool isOn = true;
    Ref<ToggleGroup> group;
};

/// At most one of its toggles is on; with `allowSwitchOff` unset, one always is once any was.
class ToggleGroup final : public Behaviour {
public:
    bool allowSwitchOff = false;

    /// For `Toggle`.
    void NoteOn(Toggle& toggle);
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    bool AnyOn() const;

private:
    std::vector<WeakRef<Toggle>> toggles;
};

}  // namespace Engine

/*
 * Turns a value and a size into the handle's anchors within its parent, and turns drags back into
 * a value. A drag first records where it holds the handle, and later moves keep that hold.
 */
#include "engine/toolkit/scroll_bar.h"

namespace Engine {

void Scrollbar::SetValue(float newValue, bool notify) {
    float held = Clamp01(newValue);
    if (numberOfSteps > 1) {
        const auto steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
        held = std::round(held * steps) / steps;
    }
    if (held == value) return;
    value = held;
    ShowValue();
    if (notify) onValueChanged.Emit(value);
}

void Scrollbar::SetSize(float newSize) {
    const float held = Clamp01(newSize);
    if (std::exchange(size, held) != held) ShowValue();
}

RectLayout* Scrollbar::Track() const {
    if (!handleRect) return nullptr;
    const SceneObject* parent = handleRect->Owner().Parent();
    return parent ? dynamic_cast<RectLayout*>(&parent->GetTransform()) : nullptr;
}

void Scrollbar::OnBeginDrag(PointerEvent& event) {
    grip = 0;
    const RectLayout* track = Track();
    if (!track || !IsInteractable()) return;
    const int axis = AxisOf(direction);
    // Uses the press position, since the pointer may have moved on before the drag began.
    const std::optional<float> along = FractionAlong(*track, event.pressPosition, axis);
    if (!along) return;
    const float start = handleRect->AnchorMin()[axis];
    const float at = *along - start;
    // Taken by the handle, the handle keeps its hold; taken beside it, the handle centres there.
    grip = at >= 0 && at <= size ? at : size / 2;
}

void Scrollbar::OnDrag(PointerEvent& event) {
    const RectLayout* track = Track();
    if (!track || !IsActiveAndEnabled() || !IsInteractable()) return;
    const std::optional<float> along = FractionAlong(*track, event.position, AxisOf(direction));
    // A handle that fills the track has no room to move, and the division below would be by zero.
    if (!along || !(size < 1)) return;
    // Inverts `ShowValue`: with size 0.2, grip 0.05 and the pointer at 0.65, the start is 0.6 /
    // 0.8 = 0.75.
    const float start = (*along - grip) / (1 - size);
    SetValue(IsReversed(direction) ? 1 - start : start);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (!handleRect) return;
    const int axis = AxisOf(direction);
    const float shown = IsReversed(direction) ? 1 - value : value;
    Vector2 low{0, 0}, high{1, 1};
    low[axis] = shown * (1 - size);
    high[axis] = low[axis] + size;
    handleRect->SetAnchorMin(low);
    handleRect->SetAnchorMax(high);
}

}  // namespace Engine

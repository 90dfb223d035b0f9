/*
 * Keeps a value between two bounds, shows it through the anchors of a fill and a handle, and sets
 * it from the pointer. Presses and drags are measured along the parent of the handle, or of the
 * fill when there is no handle, and pass through the normalized value to the one setter that
 * clamps, rounds, shows and notifies.
 */
#include "engine/toolkit/slider.h"

namespace Engine {

std::optional<float> FractionAlong(const RectLayout& layout, Vector2 screen, int axis) {
    const std::optional<Vector2> local = layout.ScreenToLocal(screen);
    const Rect rect = layout.GetRect();
    const float extent = rect.Size()[axis];
    if (!local || !(extent > 0)) return std::nullopt;
    // For a rectangle from −100 to 100, a point at 50 gives 150 / 200 = 0.75.
    return ((*local)[axis] - rect.Min()[axis]) / extent;
}

void Slider::SetMinValue(float bound) {
    minValue = bound;
    SetValue(value);
    // The fraction can change while the value does not: 5 sits at 0.5 between 0 and 10, but at
    // 0.75 once the minimum is −10.
    ShowValue();
}

void Slider::SetMaxValue(float bound) {
    maxValue = bound;
    SetValue(value);
    ShowValue();
}

void Slider::SetValue(float newValue, bool notify) {
    // The bounds may be given in reverse; the fraction then falls as the value rises.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float held = Clamp(newValue, low, high);
    if (wholeNumbers) held = std::round(held);
    if (held == value) return;
    value = held;
    ShowValue();
    if (notify) onValueChanged.Emit(value);
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, Clamp01(fraction)));
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) Follow(event);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) {
    // A slider follows the pointer from the press on.
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsActiveAndEnabled() && IsInteractable()) Follow(event);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::Follow(const PointerEvent& event) {
    const Ref<RectLayout>& part = handleRect ? handleRect : fillRect;
    if (!part) return;
    const SceneObject* track = part->Owner().Parent();
    const auto* layout = track ? dynamic_cast<const RectLayout*>(&track->GetTransform()) : nullptr;
    if (!layout) return;
    const std::optional<float> along = FractionAlong(*layout, event.position, AxisOf(direction));
    if (!along) return;
    SetNormalizedValue(IsReversed(direction) ? 1 - *along : *along);
}

void Slider::ShowValue() {
    const int axis = AxisOf(direction);
    const float fraction = NormalizedValue();
    const float at = IsReversed(direction) ? 1 - fraction : fraction;
    if (fillRect) {
        // Reversed, a fraction of 0.3 fills from 0.7 to 1.
        Vector2 low{0, 0}, high{1, 1};
        (IsReversed(direction) ? low : high)[axis] = at;
        fillRect->SetAnchorMin(low);
        fillRect->SetAnchorMax(high);
    }
    if (handleRect) {
        Vector2 low{0, 0}, high{1, 1};
        // Equal anchors place the handle at a point without stretching it along the axis.
        low[axis] = high[axis] = at;
        handleRect->SetAnchorMin(low);
        handleRect->SetAnchorMax(high);
    }
}

}  // namespace Engine

#pragma once

#include "engine/toolkit/selectable.h"

namespace Engine {

/// Which way a slider or a scroll bar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr int AxisOf(SlideDirection direction) {
    return direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom;
}
constexpr bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

/// Where a screen point lies along an axis of a rectangle, from 0 at its start to 1 at its end
/// (unclamped); empty when the rectangle has no extent there or cannot be hit.
std::optional<float> FractionAlong(const RectLayout& layout, Vector2 screen, int axis);

/// A value between two bounds, set by pressing or dragging along the handle's parent.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    Ref<RectLayout> fillRect;
    Ref<RectLayout> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    float Value() const { return value; }
    /// Held between the bounds; tells `onValueChanged` when it changes and `notify` is set.
    void SetValue(float newValue, bool notify = true);
    /// 0 at the minimum and 1 at the maximum; 0 when the bounds are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Follow(const PointerEvent& event);
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace Engine

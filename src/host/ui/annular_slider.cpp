/*
 * Converts between a value in a range, its fraction of that range and an angle round a circle.
 * Value changes go through `UpdateValue`, which bounds, rounds and stores the value and raises the
 * event; `UpdateVisuals` turns the stored value into the fill and the handle's place. A drag takes
 * the opposite way, from pointer to local point to angle to value.
 */
#include "host/ui/annular_slider.h"

#include <cmath>
#include <limits>

namespace Corvane {

using Engine::Ref;

namespace {

// Says whether the field changed. Two NaNs count as equal here, although `==` denies it, so that
// setting NaN again does not cause another redraw.
template <class T>
bool SetStruct(T& field, T value) {
    if (field == value || (std::is_floating_point_v<T> && field != field && value != value)) {
        return false;
    }
    field = value;
    return true;
}

// The origin is a plain int, so a number outside 0 to 3 can be stored; it is refused only where an
// angle is worked out from it.
[[noreturn]] void BadOrigin(int origin) {
    throw Engine::Error("fill origin out of range: " + std::to_string(origin));
}

}  // namespace

void AnnularSlider::SetFillImage(Ref<Engine::Image> value) {
    if (fillImage == value) return;
    fillImage = std::move(value);
    UpdateCachedReferences();
    UpdateVisuals();
}

void AnnularSlider::SetFillOrigin(int value) {
    // The fill image keeps its old origin until it is set up again; screens expect that.
    if (SetStruct(fillOrigin, value)) UpdateVisuals();
}

void AnnularSlider::SetClockwise(bool value) {
    if (SetStruct(clockwise, value)) UpdateVisuals();
}

void AnnularSlider::SetWholeNumbers(bool value) {
    if (!SetStruct(wholeNumbers, value)) return;
    UpdateValue(_value, true);
    UpdateVisuals();
}

void AnnularSlider::SetMinValue(float value) {
    if (!SetStruct(minValue, value)) return;
    UpdateValue(_value, true);
    UpdateVisuals();
}

void AnnularSlider::SetMaxValue(float value) {
    if (!SetStruct(maxValue, value)) return;
    UpdateValue(_value, true);
    // Needed even if the value stayed the same: with 0.5 in the range 0 to 1, a new maximum of 2
    // keeps the value but halves its fraction to 0.25.
    UpdateVisuals();
}

void AnnularSlider::SetMaxAngle(float value) {
    if (SetStruct(maxAngle, value)) UpdateVisuals();
}

void AnnularSlider::SetHandleRect(Ref<Engine::RectLayout> value) {
    if (handleRect == value) return;
    handleRect = std::move(value);
    UpdateVisuals();
}

void AnnularSlider::SetRadius(float value) {
    if (SetStruct(radius, value)) UpdateVisuals();
}

void AnnularSlider::SetTowardCenter(bool value) {
    if (SetStruct(towardCenter, value)) UpdateVisuals();
}

float AnnularSlider::Value() const {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return wholeNumbers ? std::nearbyint(_value) : _value;
}

float AnnularSlider::NormalizedValue() const {
    const float most = std::max(std::fabs(minValue), std::fabs(maxValue));
    // A range narrower than a millionth of its larger bound counts as empty and gives 0, which
    // avoids dividing by almost nothing. The second term keeps the tolerance above zero when both
    // bounds are 0.
    const float tolerance =
        std::max(0.000001f * most, std::numeric_limits<float>::denorm_min() * 8);
    if (std::fabs(maxValue - minValue) < tolerance) return 0;
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void AnnularSlider::SetNormalizedValue(float value) {
    UpdateValue(minValue + std::clamp(value, 0.0f, 1.0f) * (maxValue - minValue), true);
}

void AnnularSlider::OnEnable() {
    Selectable::OnEnable();
    UpdateCachedReferences();
    // Fits the value to the range without raising the event, so enabling does not look like a
    // change.
    UpdateValue(_value, false);
    UpdateVisuals();
}

void AnnularSlider::UpdateCachedReferences() {
    if (!fillImage) return;
    fillImage->type = Engine::Image::ImageType::Filled;
    fillImage->fillMethod = Engine::Image::FillMethod::Radial360;
    fillImage->fillOrigin = fillOrigin;
    fillImage->fillClockwise = clockwise;
    fillImage->SetMeshDirty();
}

void AnnularSlider::UpdateValue(float value, bool sendCallback) {
    // The lower bound first, not a clamp: with the bounds crossed the upper one wins.
    if (value < minValue) {
        value = minValue;
    } else if (value > maxValue) {
        value = maxValue;
    }
    if (wholeNumbers) value = std::nearbyint(value);
    // An unchanged value ends here, so a handler that sets the same value again does not recurse.
    // The event comes after the store and the redraw, so handlers see the new state.
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Emit(_value);
}

void AnnularSlider::UpdateVisuals() {
    const float theta = NormalizedValue() * maxAngle;
    if (fillImage) {
        // The fill is a share of the full circle, not of the arc: halfway along a `maxAngle` of
        // 270, theta is 135 and the fill 0.375.
        fillImage->fillAmount = theta / 360;
        fillImage->SetMeshDirty();
    }
    if (!handleRect) return;
    float phi = 0;
    // `phi` runs counterclockwise from the right-hand side. From `Bottom`, a theta of 90 gives 180
    // (left) when clockwise and 0 (right) otherwise.
    switch (fillOrigin) {
        case Bottom: phi = clockwise ? 270 - theta : theta - 90; break;
        case Right: phi = clockwise ? -theta : theta; break;
        case Top: phi = clockwise ? 90 - theta : theta + 90; break;
        case Left: phi = clockwise ? 180 - theta : theta + 180; break;
        default: BadOrigin(fillOrigin);
    }
    const float radians = phi * 3.14159265f / 180;
    handleRect->SetLocalPosition({radius * std::cos(radians), radius * std::sin(radians), 0});
    if (towardCenter) handleRect->SetLocalEulerAngles({0, 0, phi});
}

float AnnularSlider::GetAngleFromFillOrigin(Engine::Vector2 point) const {
    const float alpha = std::atan2(point.y, point.x) * 57.29578f;
    float theta = 0;
    switch (fillOrigin) {
        case Bottom: theta = clockwise ? 270 - alpha : alpha + 90; break;
        case Right: theta = clockwise ? -alpha : alpha; break;
        case Top: theta = clockwise ? 90 - alpha : alpha + 270; break;
        case Left: theta = clockwise ? 180 - alpha : alpha + 180; break;
        default: BadOrigin(fillOrigin);
    }
    // The raw angles lie between -180 and 450, so one turn either way is enough. From `Top`,
    // counterclockwise, an alpha of 135 gives 405 and then 45.
    if (theta > 360) theta -= 360;
    if (theta < 0) theta += 360;
    return theta;
}

void AnnularSlider::OnPointerDown(Engine::PointerEvent&) {
    if (Takes()) onBeginDragged.Emit();
}

void AnnularSlider::OnPointerUp(Engine::PointerEvent&) {
    if (Takes()) onEndDragged.Emit();
}

void AnnularSlider::OnDrag(Engine::PointerEvent& event) {
    if (!Takes()) return;
    onDragging.Emit();
    // Tested after the event, because a handler may have destroyed the slider or removed its
    // image.
    if (!fillImage || IsDying()) return;
    const std::optional<Engine::Vector2> local = fillImage->Layout().ScreenToLocal(event.position);
    // Without an arc there is no angle to turn into a value.
    if (!local || maxAngle == 0) return;
    float theta = GetAngleFromFillOrigin(*local);
    // Beyond the arc the nearer end wins, and the start on a tie. With `maxAngle` 270, an angle of
    // 300 becomes 270, and 330 becomes 0.
    if (theta > maxAngle) theta = theta - maxAngle < 360 - theta ? maxAngle : 0;
    UpdateValue(minValue + (maxValue - minValue) * std::clamp(theta / maxAngle, 0.0f, 1.0f), true);
    UpdateVisuals();
}

}  // namespace Corvane

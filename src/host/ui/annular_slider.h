#pragma once

#include "engine/toolkit/image.h"
#include "engine/toolkit/selectable.h"

namespace Corvane {

/// A slider whose value is chosen by dragging round a circle: it shows the value as a radial fill
/// of `fillImage`, from 0 to `maxAngle` degrees, and may place `handleRect` on a circle of
/// `radius`. Pressing and releasing raise the begin and end events; each drag step raises
/// `onDragging` and then, if the value changed, `onValueChanged`.
///
/// A value is held to the range with the lower bound tested first, so that with `minValue` above
/// `maxValue` a value at or above `minValue` becomes `maxValue`. With `maxAngle` 0 a drag changes
/// nothing. Main thread only.
class AnnularSlider final : public Engine::Selectable, public Engine::DragHandler {
public:
    enum FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Engine::Event<float> onValueChanged;
    Engine::Event<> onBeginDragged, onDragging, onEndDragged;

    Engine::Ref<Engine::Image> FillImage() const { return fillImage; }
    void SetFillImage(Engine::Ref<Engine::Image> value);
    int GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    bool Clockwise() const { return clockwise; }
    void SetClockwise(bool value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    float MaxAngle() const { return maxAngle; }
    void SetMaxAngle(float value);
    Engine::Ref<Engine::RectLayout> HandleRect() const { return handleRect; }
    void SetHandleRect(Engine::Ref<Engine::RectLayout> value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    bool TowardCenter() const { return towardCenter; }
    void SetTowardCenter(bool value);

    float Value() const;
    void SetValue(float value) { UpdateValue(value, true); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    /// The angle in degrees from the fill origin, in the fill direction, of a point in the fill
    /// image's frame.
    float GetAngleFromFillOrigin(Engine::Vector2 point) const;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void Rebuild() {}
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}

private:
    void OnEnable() override;
    void UpdateCachedReferences();
    void UpdateValue(float value, bool sendCallback);
    void UpdateVisuals();
    bool Takes() const { return IsActiveAndEnabled() && IsInteractable(); }

    Engine::Ref<Engine::Image> fillImage;
    int fillOrigin = Bottom;
    bool clockwise = false;
    bool wholeNumbers = false;
    float minValue = 0, maxValue = 1, maxAngle = 360;
    float _value = 0;
    Engine::Ref<Engine::RectLayout> handleRect;
    float radius = 10;
    bool towardCenter = false;
};

}  // namespace Corvane

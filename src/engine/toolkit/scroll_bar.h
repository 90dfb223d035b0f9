#pragma once

#include "engine/toolkit/slider.h"

namespace Engine {

/// A handle of `size` (a fraction of its track) whose place along the track is `value`, 0 to 1.
class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
public:
    Ref<RectLayout> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    /// Above 1, the values it may take: 0, 1 / (steps − 1), …, 1.
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);
    float Size() const { return size; }
    void SetSize(float newSize);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue();
    RectLayout* Track() const;

    float value = 0;
    float size = 0.2f;
    float grip = 0;  ///< Where along the handle the drag took hold, as a fraction of the track.
};

}  // namespace Engine

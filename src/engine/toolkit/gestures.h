#pragma once

#include "engine/base/event.h"
#include "engine/base/maths.h"

/// Taps, drags and pinches recognised from the pointers of `UiInput` in each frame's Input phase,
/// once something listens. Main thread only.
///
/// One finger (or the mouse button): touch start as it goes down, touch down on each frame that
/// it stays down, touch up as it lifts; a drag once it has moved `dragDistance` from where it
/// went down, then a drag on each frame that it moves and a drag end as it lifts; a simple tap
/// when it lifts within `tapSeconds` without having dragged. Two fingers: pinch in or pinch out on
/// each frame that their distance shrinks or grows.
namespace Engine::Gestures {

inline constexpr float dragDistance = 10;  ///< Screen pixels.
inline constexpr float tapSeconds = 0.3f;

/// What each handler hears. Positions are screen pixels from the lower left corner.
struct Gesture {
    int fingerCount = 0;
    Vector2 position;       ///< Of the first finger, or the middle of two.
    Vector2 startPosition;  ///< Where it went down.
    Vector2 deltaPosition;  ///< Since the last frame.
    float pinchDelta = 0;   ///< Change of the two fingers' distance since the last frame.
    float duration = 0;     ///< Seconds of unscaled game time since it went down.
};

using GestureEvent = Event<Gesture>;

GestureEvent& OnTouchStart();
GestureEvent& OnTouchDown();
GestureEvent& OnTouchUp();
GestureEvent& OnSimpleTap();
GestureEvent& OnDragStart();
GestureEvent& OnDrag();
GestureEvent& OnDragEnd();
GestureEvent& OnPinchIn();
GestureEvent& OnPinchOut();

}  // namespace Engine::Gestures

/*
 * Turns the pointers that are down in a frame into touch, tap, drag and pinch events. `Recognise`
 * runs in the Input phase and carries a single `press` from frame to frame: it opens when a
 * pointer goes down, is updated while one stays down and closes when none is left. Asking for an
 * event hooks `Recognise` into the phase, so nothing is tracked before then.
 */
#include "engine/toolkit/gestures.h"

#include <optional>

#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/toolkit/ui_input.h"

namespace Engine::Gestures {
namespace {

/// The press that the gestures follow, from the first pointer down to the last one up.
struct Press {
    Vector2 start;
    Vector2 last;
    double since = 0;
    bool dragging = false;
    int fingers = 0;
    std::optional<float> spread;  ///< The two fingers' distance in the last frame.
};

std::optional<Press> press;

void Recognise();

GestureEvent& Listened(GestureEvent& event) {
    // One static serves all the events, so `Recognise` is added once however many are asked for.
    [[maybe_unused]] static const ListenerId watching =
        Frame::On(Frame::Phase::Input).Add(Recognise);
    return event;
}

Gesture Describe(const Press& state, Vector2 position) {
    Gesture gesture;
    gesture.fingerCount = state.fingers;
    gesture.position = position;
    gesture.startPosition = state.start;
    gesture.deltaPosition = position - state.last;
    gesture.duration = float(Time::UnscaledNow() - state.since);
    return gesture;
}

void Recognise() {
    std::vector<Vector2> down;
    for (const UiInput::Pointer& pointer : UiInput::Current().Pointers()) {
        if (pointer.down) down.push_back(pointer.position);
    }
    if (!press) {
        if (down.empty()) return;
        press = Press{down[0], down[0], Time::UnscaledNow(), false, int(down.size()), std::nullopt};
        OnTouchStart().EmitGuarded(Describe(*press, down[0]));
    }
    Press& state = *press;
    if (down.empty()) {
        // With no pointer left, the last known position stands in, so the final delta is zero.
        const Press ended = state;
        press.reset();
        const Gesture gesture = Describe(ended, ended.last);
        OnTouchUp().EmitGuarded(gesture);
        if (ended.dragging) {
            OnDragEnd().EmitGuarded(gesture);
        } else if (gesture.duration <= tapSeconds && ended.fingers == 1) {
            OnSimpleTap().EmitGuarded(gesture);
        }
        return;
    }
    // Keeps the highest count, so a press that once had two fingers never ends as a simple tap.
    state.fingers = std::max(state.fingers, int(down.size()));
    const Vector2 position = down.size() >= 2 ? (down[0] + down[1]) * 0.5f : down[0];
    Gesture gesture = Describe(state, position);
    OnTouchDown().EmitGuarded(gesture);
    if (down.size() >= 2) {
        const float spread = Length(down[1] - down[0]);
        // The first frame with two fingers only records their distance. If it then goes from 100
        // to 120, `pinchDelta` is 20 and pinch out is sent.
        if (state.spread && spread != *state.spread) {
            gesture.pinchDelta = spread - *state.spread;
            (spread < *state.spread ? OnPinchIn() : OnPinchOut()).EmitGuarded(gesture);
        }
        state.spread = spread;
    } else {
        // Forgotten, so that a second finger put down later is not compared with the old distance.
        state.spread.reset();
        // Moving from (100, 100) to (106, 108) is a distance of 10, just enough. That frame sends
        // only the start; `OnDrag` can follow from the next.
        if (!state.dragging && Length(position - state.start) >= dragDistance) {
            state.dragging = true;
            OnDragStart().EmitGuarded(gesture);
        } else if (state.dragging && gesture.deltaPosition != Vector2{}) {
            OnDrag().EmitGuarded(gesture);
        }
    }
    if (press) press->last = position;
}

}  // namespace

#define CORVANE_GESTURE_EVENT(name) \
    GestureEvent& name() {          \
        static GestureEvent event;  \
        return Listened(event);     \
    }

CORVANE_GESTURE_EVENT(OnTouchStart)
CORVANE_GESTURE_EVENT(OnTouchDown)
CORVANE_GESTURE_EVENT(OnTouchUp)
CORVANE_GESTURE_EVENT(OnSimpleTap)
CORVANE_GESTURE_EVENT(OnDragStart)
CORVANE_GESTURE_EVENT(OnDrag)
CORVANE_GESTURE_EVENT(OnDragEnd)
CORVANE_GESTURE_EVENT(OnPinchIn)
CORVANE_GESTURE_EVENT(OnPinchOut)

#undef CORVANE_GESTURE_EVENT

}  // namespace Engine::Gestures

/*
 * Collects pointer and key events as they are pushed and releases them one frame at a time. `Push`
 * fills the pending lists; `BeginFrame` swaps them in as the frame's events and replays them in
 * order to update the state that the queries read. It all lives in one shared `State`, and the
 * first `Push` or `SetSource` hooks the work to the Input phase.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/base/global.h"
#include "engine/scene/frame.h"

namespace Engine::Input {
namespace {

struct State {
    std::vector<PointerEvent> pendingPointers, pointers;
    std::vector<KeyEvent> pendingKeys, keys;
    void (*pump)() = nullptr;
    bool joined = false;

    Vector2 position;
    unsigned heldButtons = 0, pressed = 0, released = 0;
    std::map<int, Vector2> fingers;
    std::set<std::string, std::less<>> heldKeys, pressedKeys;
};

State& state = Global<State>();

// Adds the handler once. A second one would run `BeginFrame` twice in a phase, and the second run
// would replace the frame's events with an empty list.
void Join() {
    if (state.joined) return;
    state.joined = true;
    Frame::On(Frame::Phase::Input).Add([] {
        // Pumping comes first so that what it pushes belongs to this frame and not to the next.
        if (state.pump) state.pump();
        BeginFrame();
    });
}

unsigned Bit(int button) {
    // A button outside 0 to 31 gets no bit: its events change no button state, and queries for it
    // give false.
    return button >= 0 && button < 32 ? 1u << button : 0;
}

void Take(const PointerEvent& event) {
    const bool isFinger = event.pointer >= 0;
    // Among fingers the lowest id leads: while 0 and 1 are down only 0 moves the position, and
    // once 0 has lifted, 1 does.
    if (!isFinger || state.fingers.empty() || state.fingers.begin()->first == event.pointer) {
        state.position = event.position;
    }
    const unsigned bit = Bit(isFinger ? 0 : event.button);
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            if (isFinger) state.fingers[event.pointer] = event.position;
            state.heldButtons |= bit;
            state.pressed |= bit;
            break;
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel:
            if (isFinger) state.fingers.erase(event.pointer);
            if (!isFinger || state.fingers.empty()) state.heldButtons &= ~bit;
            state.released |= bit;
            break;
        case PointerEvent::Kind::Move:
            // A finger that is not down must not be added here, or `TouchCount` would count it.
            if (isFinger && state.fingers.contains(event.pointer)) {
                state.fingers[event.pointer] = event.position;
            }
            break;
        case PointerEvent::Kind::Wheel: break;
    }
}

}  // namespace

std::span<const PointerEvent> PointerEvents() {
    return state.pointers;
}

std::span<const KeyEvent> KeyEvents() {
    return state.keys;
}

void Push(PointerEvent event) {
    Join();
    state.pendingPointers.push_back(std::move(event));
}

void Push(KeyEvent event) {
    Join();
    state.pendingKeys.push_back(std::move(event));
}

Vector2 PointerPosition() {
    return state.position;
}

bool IsPointerHeld(int button) {
    return state.heldButtons & Bit(button);
}

bool WasPointerPressed(int button) {
    return state.pressed & Bit(button);
}

bool WasPointerReleased(int button) {
    return state.released & Bit(button);
}

int TouchCount() {
    return int(state.fingers.size());
}

bool IsKeyHeld(std::string_view key) {
    return state.heldKeys.contains(key);
}

bool WasKeyPressed(std::string_view key) {
    return state.pressedKeys.contains(key);
}

void BeginFrame() {
    // Spans handed out for the last frame end here, as their buffer becomes the pending list and
    // is cleared.
    state.pointers.swap(state.pendingPointers);
    state.pendingPointers.clear();
    state.keys.swap(state.pendingKeys);
    state.pendingKeys.clear();
    // Held buttons carry over, but these two start afresh. A button that goes down and up within
    // one frame reads as pressed and released, yet not as held.
    state.pressed = state.released = 0;
    state.pressedKeys.clear();
    for (const PointerEvent& event : state.pointers) Take(event);
    for (const KeyEvent& event : state.keys) {
        if (event.kind == KeyEvent::Kind::Down) {
            // A key kept down sends repeats, which must not count as new presses.
            if (!event.repeat) state.pressedKeys.insert(event.key);
            state.heldKeys.insert(event.key);
        } else if (event.kind == KeyEvent::Kind::Up) {
            state.heldKeys.erase(event.key);
        }
    }
}

namespace Detail {

void SetSource(void (*pump)()) {
    state.pump = pump;
    Join();
}

}  // namespace Detail
}  // namespace Engine::Input

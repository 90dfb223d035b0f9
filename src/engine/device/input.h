#pragma once

#include <span>
#include <string>

#include "engine/base/maths.h"

/// The pointer and key events of the frame, in the order they happened, for the UI's event system
/// and for scripts. The window delivers them in each frame's Input phase; a replay or a test can
/// `Push` its own, which count from the next Input phase on. Positions are in screen pixels from
/// the lower left corner. Main thread only.
namespace Engine::Input {

struct PointerEvent {
    enum class Kind { Down, Up, Move, Wheel, Cancel };

    Kind kind = Kind::Move;
    /// The mouse is pointer -1 (any button); each finger has its own id from 0 on.
    int pointer = -1;
    int button = 0;  ///< 0 left, 1 right, 2 middle; 0 for fingers.
    Vector2 position;
    Vector2 delta;  ///< Movement since the last event of this pointer, or the wheel's turn.
};

struct KeyEvent {
    enum class Kind { Down, Up, Text };

    Kind kind = Kind::Down;
    std::string key;   ///< The key's name, as "a", "return", "backspace", "left"; empty for text.
    std::string text;  ///< UTF-8 that the keyboard typed, for `Text`.
    bool repeat = false;
};

/// This frame's events.
std::span<const PointerEvent> PointerEvents();
std::span<const KeyEvent> KeyEvents();

void Push(PointerEvent event);
void Push(KeyEvent event);

/// Where the mouse or the first finger was last.
Vector2 PointerPosition();
/// Whether a mouse button, or any finger for button 0, is held.
bool IsPointerHeld(int button = 0);
/// Whether it went down or up during this frame.
bool WasPointerPressed(int button = 0);
bool WasPointerReleased(int button = 0);
/// How many fingers touch.
int TouchCount();
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);

/// Starts a frame: what was pushed since the last one becomes this frame's events. The frame
/// loop calls it first in the Input phase.
void BeginFrame();

}  // namespace Engine::Input

namespace Engine::Input::Detail {

/// Has the Input phase call `pump`, which pushes what the window received, before each
/// `BeginFrame`. For the window.
void SetSource(void (*pump)());

}  // namespace Engine::Input::Detail

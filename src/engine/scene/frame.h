#pragma once

#include <functional>

#include "engine/base/event.h"

/// The frame loop. An error ends the one step it happens in, is logged, and the frame goes on.
namespace Engine::Frame {

/// The parts of a frame, in order. Deferred destruction follows the last.
enum class Phase {
    Input,  ///< Begins with what other threads have posted.
    Start,
    Fixed,  ///< Runs once for each fixed step that is due.
    UiEvents,
    Update,
    Tasks,
    Animation,
    LateUpdate,
    Layout,
    Render,
    EndOfFrame,  ///< The picture is complete and can be read.
    Present,
};

/// Raised in `phase`, after its behaviours or tasks. This is how the folders above join the frame.
Event<>& On(Phase phase);

/// Runs one frame that counts as `seconds` of real time.
void Step(double seconds);

/// Runs `work` on the main thread when the next frame begins. Any thread may call it.
void Post(std::function<void()> work);

}  // namespace Engine::Frame

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace App {

/// One line of a replay file; the README gives the format.
struct ReplayStep {
    enum class Kind {
        Wait,
        Until,
        Tap,
        Touch,
        Drag,
        Swipe,
        FingerDown,
        FingerMove,
        FingerUp,
        Type,
        Key,
        Screenshot,
        Counts,
        Quit
    };

    Kind kind = Kind::Wait;
    Engine::Vector2 from, to;
    double seconds = 0;
    /// What is typed, the key's name, the screenshot's path or the text that `until` awaits.
    std::string text;
    int status = 0;
    int finger = 0;  ///< Of `down`, `move` and `up`: the pointer's number, from 1.
};

/// Reads a replay, with the steps of each `repeat` block written out as often as it says. Throws an
/// error that names the file and the line of the first mistake.
std::vector<ReplayStep> ReadReplay(std::string_view text, std::string_view file);

/// Plays the steps through the device's input queue, from the next frame on, as a task of the
/// frame loop: the UI's event system and scripts see them as they would a user's. Waits count game
/// time; an `until` step waits for a line of the log, heard from the start on. Main thread only.
void StartReplay(std::vector<ReplayStep> steps);

/// The seconds that the replay's screenshots took to write since the last call. The frame loop
/// leaves them out of the game's time, so that what a replay shoots does not move on while a
/// picture is being written.
double TakeScreenshotSeconds();

}  // namespace App

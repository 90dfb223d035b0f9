#pragma once

#include <functional>
#include <optional>

namespace Engine::Application {

/// Asks the loop to end after this frame. The first status counts.
void Quit(int status = 0);
/// The status given to `Quit`; nothing until then.
std::optional<int> ExitStatus();

/// Frames per second that the loop aims at; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Whether the screen may dim and sleep while the game runs; the window follows it.
bool ScreenSleeps();
void SetScreenSleeps(bool sleeps);

/// Has `Shutdown` call `stop`, before those that were registered earlier. A service that owns a
/// thread or a device registers when it starts.
void AtShutdown(std::function<void()> stop);

/// Destroys the scene, ends every task and stops the services. Only between frames.
void Shutdown();

}  // namespace Engine::Application

#pragma once

/// The clocks of the frame loop, in seconds. Main thread only, but for `Realtime`.
namespace Engine::Time {

/// The length of a fixed step.
inline constexpr float fixedDelta = 0.02f;

/// The number of the current frame; 0 before the first.
int FrameCount();

/// Game time: it follows the time scale, and stands still within a frame.
double Now();
float Delta();

double UnscaledNow();
float UnscaledDelta();

/// The wall clock since the process started.
double Realtime();

float Scale();
/// Held between 0 and 100.
void SetScale(float scale);

/// Begins a frame. For the frame loop.
void Advance(double seconds);

}  // namespace Engine::Time

/*
 * Holds the frame loop's clocks, which Advance alone moves, so readers within one frame agree;
 * Realtime asks the steady clock instead.
 */
#include "engine/scene/time.h"

#include <chrono>

#include "engine/base/maths.h"

namespace Engine::Time {
namespace {

/// After a stall the game goes on where it was rather than leap ahead.
constexpr double longestStep = 1.0 / 3;

const auto processStart = std::chrono::steady_clock::now();

int frameCount = 0;
double now = 0;
double unscaledNow = 0;
float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;

}  // namespace

int FrameCount() {
    return frameCount;
}

double Now() {
    return now;
}

float Delta() {
    return delta;
}

double UnscaledNow() {
    return unscaledNow;
}

float UnscaledDelta() {
    return unscaledDelta;
}

double Realtime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = Clamp(scale, 0.0f, 100.0f);
}

void Advance(double seconds) {
    // The step is capped before it is scaled, and the unscaled clock is not capped: 0.5 seconds at
    // scale 2 adds 1/3 * 2, about 0.67, to `now` but 0.5 to `unscaledNow`.
    const double scaled = Clamp(seconds, 0.0, longestStep) * timeScale;
    ++frameCount;
    now += scaled;
    unscaledNow += seconds;
    delta = static_cast<float>(scaled);
    unscaledDelta = static_cast<float>(seconds);
}

}  // namespace Engine::Time

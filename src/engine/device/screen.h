#pragma once

/// The size of the picture that the game draws, in pixels. The window sets it, and so does a
/// resize; without a window it is what was last set, 1280 × 720 at first. Main thread only.
namespace Engine::Screen {

int Width();
int Height();

/// Sizes below 1 count as 1.
void SetSize(int width, int height);

}  // namespace Engine::Screen

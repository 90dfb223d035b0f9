#pragma once

#include <string>

/// The desktop's window, made with SDL, which shows what the game draws: its size is the screen's
/// (`screen.h`), and a resize changes both. Closing it quits the application with status 0. Main
/// thread only.
namespace Engine::Window {

struct Options {
    int width = 1280;
    int height = 720;
    bool headless = false;  ///< No window; the game still draws, at the given size.
    std::string title = "Corvane";
};

/// Opens the window, or with `headless` only sets the screen size; joins the frame loop, whose
/// Input phase then reads the window's events into `input.h`. Throws when SDL has no window.
void Open(const Options& options);
/// Whether a window is showing.
bool IsOpen();
/// Closes the window; the application stays.
void Close();

/// Shows a picture of the screen's size: 8-bit RGBA rows from the bottom up. A picture of
/// another size is left out.
void Show(const void* pixels, int width, int height);

}  // namespace Engine::Window

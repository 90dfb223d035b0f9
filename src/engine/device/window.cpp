/*
 * Runs one SDL window: its events become engine input, and finished pictures are copied onto it.
 * `Open` registers `Pump` as the input source; `Pump` drains SDL's queue and routes events to the
 * quit request, the screen size or `Input`. `Show` works the other way, from pixels to the
 * window's surface. The shared state is `window`: while it is null, closed or headless, `Show` and
 * `Close` do nothing.
 */
#include "engine/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/error.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/application.h"

namespace Engine::Window {
namespace {

SDL_Window* window = nullptr;

// SDL counts rows from the top, the engine from the bottom: with a height of 720, row 0 becomes
// 719 and row 719 becomes 0.
Vector2 FromWindow(int x, int y) {
    return {float(x), float(Screen::Height() - 1 - y)};
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // Lower-cases byte by byte, so "Left Shift" becomes "left shift". The `unsigned char`
    // parameter matters: `tolower` is undefined for negative values, which bytes of a UTF-8 name
    // could otherwise be.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

void TakeMouse(const SDL_Event& event) {
    using Kind = Input::PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as a mouse event. `TakeFinger` handles the touch itself,
            // so passing this on would count it twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // The id -1 stands for the mouse. The vertical movement is negated because y grows
            // upwards here.
            Input::Push({Kind::Move,
                         -1,
                         0,
                         FromWindow(event.motion.x, event.motion.y),
                         {float(event.motion.xrel), float(-event.motion.yrel)}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // Left is 0 and right is 1; the middle button and any further ones share 2.
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
            Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, -1, button,
                         FromWindow(event.button.x, event.button.y)});
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            int x = 0, y = 0;
            // The position comes from the current mouse state, which may be newer than the wheel
            // event.
            SDL_GetMouseState(&x, &y);
            Input::Push({Kind::Wheel,
                         -1,
                         0,
                         FromWindow(x, y),
                         {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        }
        default: break;
    }
}

void TakeFinger(const SDL_TouchFingerEvent& finger) {
    using Kind = Input::PointerEvent::Kind;
    const Kind kind = finger.type == SDL_FINGERDOWN ? Kind::Down
                      : finger.type == SDL_FINGERUP ? Kind::Up
                                                    : Kind::Move;
    // SDL gives finger positions as fractions of the window, from the top left. At 1280 × 720,
    // (0.5, 0.25) becomes (640, 540). The mask below keeps the id at 0 or more, so it cannot equal
    // the mouse's -1.
    const float width = float(Screen::Width()), height = float(Screen::Height());
    Input::Push({kind,
                 int(finger.fingerId & 0x7fffffff),
                 0,
                 {finger.x * width, (1 - finger.y) * height},
                 {finger.dx * width, -finger.dy * height}});
}

/// Tells SDL whether the screen may sleep when the application's wish has changed.
void FollowScreenSleeps() {
    // Neither 0 nor 1, so the first call gets through to SDL whatever the wish is.
    static int told = -1;
    const bool sleeps = Application::ScreenSleeps();
    if (told == int(sleeps)) return;
    told = int(sleeps);
    if (sleeps) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void Pump() {
    FollowScreenSleeps();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(0); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Screen::SetSize(event.window.data1, event.window.data2);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: TakeFinger(event.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                Input::Push(Input::KeyEvent{event.type == SDL_KEYDOWN ? Input::KeyEvent::Kind::Down
                                                                      : Input::KeyEvent::Kind::Up,
                                            KeyName(event.key.keysym.sym), "",
                                            event.key.repeat != 0});
                break;
            case SDL_TEXTINPUT:
                Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Text, "", event.text.text});
                break;
            default: TakeMouse(event); break;
        }
    }
}

}  // namespace

void Open(const Options& options) {
    if (options.width < 1 || options.height < 1) {
        throw Error("a window of {} × {} pixels", options.width, options.height);
    }
    // Set before the return below, since a headless run needs the size too.
    Screen::SetSize(options.width, options.height);
    if (options.headless || window) return;
    // The picture reaches the window through the window system's own framebuffer; SDL would
    // otherwise make a second GL stack for it, and unload that with the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("no video: {}", SDL_GetError());
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        // Copied first, because shutting the subsystem down may replace SDL's error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("no window: {}", error);
    }
    // The window system may have given another size than the one asked for.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    Screen::SetSize(width, height);
    // SDL sends `SDL_TEXTINPUT` events only while text input is on.
    SDL_StartTextInput();
    // Registered after the last throw, so a failed `Open` leaves no source or shutdown call
    // behind.
    Input::Detail::SetSource(Pump);
    Application::AtShutdown(Close);
}

bool IsOpen() {
    return window != nullptr;
}

void Close() {
    // `Open` also registers this function for shutdown, so it can run again after an explicit
    // close; the second run ends here.
    if (!window) return;
    SDL_DestroyWindow(window);
    window = nullptr;
    Input::Detail::SetSource(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With nothing else of SDL in use, this also lets go of what SDL shares between systems,
    // such as its bus connection.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Show(const void* pixels, int width, int height) {
    if (!window) return;
    // Fetched for each picture, because a resize invalidates the previous surface. A picture drawn
    // before the resize no longer fits and would be copied past the row or surface bounds.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->w != width || surface->h != height) return;
    const auto* rows = static_cast<const std::uint8_t*>(pixels);
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Converts one row at a time to turn the picture over: at a height of 720, target row 0
        // takes source row 719. The target advances by `pitch`, as surface rows may have padding.
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32,
                          rows + std::size_t(height - 1 - y) * width * 4, width * 4,
                          surface->format->format, target + std::size_t(y) * surface->pitch,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
}

}  // namespace Engine::Window

/*
 * Feeds input in by two routes, pushed straight to Input or sent through SDL's event queue to a
 * window, and reads back the events and the held state. Either way nothing changes until a step,
 * which takes in what has gathered since the last one and replaces the previous frame's events.
 * The window tests also cover the conversion from SDL's coordinates, which count from the top, and
 * the picture shown.
 */
#include <SDL.h>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/scene/application.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Kind = Input::PointerEvent::Kind;

class InputTest : public EngineTest {};

TEST_F(InputTest, PushedEventsBecomeTheNextFramesEventsAndState) {
    Input::Push({Kind::Down, 0, 0, {10, 20}});
    Input::Push({Kind::Down, 1, 0, {30, 40}});
    Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Down, "return"});
    EXPECT_TRUE(Input::PointerEvents().empty()) << "not before the next Input phase";
    Step();
    ASSERT_EQ(Input::PointerEvents().size(), 2u);
    EXPECT_EQ(Input::PointerEvents()[1].position, (Vector2{30, 40}));
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::IsPointerHeld(0) && Input::WasPointerPressed(0));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20})) << "the first finger leads";
    EXPECT_TRUE(Input::WasKeyPressed("return"));

    Input::Push({Kind::Up, 0, 0, {10, 20}});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Button 0 stands for the fingers together: finger 1 still holds it after finger 0 has gone.
    EXPECT_TRUE(Input::IsPointerHeld(0)) << "a finger is still down";
    EXPECT_FALSE(Input::WasPointerPressed(0));
    EXPECT_TRUE(Input::IsKeyHeld("return"));
    EXPECT_FALSE(Input::WasKeyPressed("return"));
    EXPECT_TRUE(Lua<bool>("return Engine.Input.GetMouseButton(0)"));

    // A cancelled touch has to let go of the button just as a lifted one does.
    Input::Push({Kind::Cancel, 1, 0, {30, 40}});
    Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Up, "return"});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::WasPointerReleased(0) && !Input::IsPointerHeld(0));
    EXPECT_FALSE(Input::IsKeyHeld("return"));
    Step();
    EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST_F(InputTest, TheWindowDeliversMouseKeysTextResizeAndClose) {
    Window::Open({320, 200});
    ASSERT_TRUE(Window::IsOpen());
    EXPECT_EQ(Lua<int>("return Engine.Screen.width"), 320);
    // SDL numbers its windows from 1, and this is the first one opened.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);

    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    // Pixel row 0 is the top of 200 rows, so y becomes 200 - 1 - 0 = 199. SDL's right button is
    // number 3, the engine's is 1.
    event.button = {SDL_MOUSEBUTTONDOWN, 0, 1, 0, SDL_BUTTON_RIGHT, SDL_PRESSED, 1, 0, 15, 0};
    SDL_PushEvent(&event);
    // SDL_Event is a union: cleared, it carries nothing of the last event into the next.
    event = {};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = 1;
    SDL_strlcpy(event.text.text, "你", sizeof event.text.text);
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = -2;
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_FINGERDOWN;
    // Touches come as fractions of the window: x is 0.25 × 320 = 80, y is (1 - 0.25) × 200 = 150.
    event.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 0.25f, 0.25f, 0, 0, 1, 1};
    SDL_PushEvent(&event);
    Step();
    ASSERT_EQ(Input::PointerEvents().size(), 3u);
    const Input::PointerEvent& click = Input::PointerEvents()[0];
    EXPECT_EQ(click.kind, Kind::Down);
    EXPECT_EQ(click.button, 1);
    EXPECT_EQ(click.position, (Vector2{15, 199})) << "y counts from the bottom";
    EXPECT_EQ(Input::PointerEvents()[1].kind, Kind::Wheel);
    EXPECT_EQ(Input::PointerEvents()[1].delta, (Vector2{0, -2}));
    const Input::PointerEvent& touch = Input::PointerEvents()[2];
    EXPECT_EQ(touch.pointer, 7);
    EXPECT_EQ(touch.position, (Vector2{80, 150}));
    EXPECT_EQ(Input::TouchCount(), 1);
    // Text and keys share one list, in the order in which they were sent, apart from the pointer
    // events.
    ASSERT_EQ(Input::KeyEvents().size(), 2u);
    EXPECT_EQ(Input::KeyEvents()[0].text, "你");
    EXPECT_EQ(Input::KeyEvents()[1].key, "backspace");

    SDL_SetWindowSize(window, 400, 300);
    Step();
    EXPECT_EQ(Screen::Width(), 400);
    EXPECT_EQ(Screen::Height(), 300);

    // The picture's first row is the bottom of the window.
    std::vector<std::uint8_t> pixels(400 * 300 * 4, 0x80);
    // Takes the green out of the first row alone, so that a picture shown upside down would be
    // noticed.
    for (int x = 0; x < 400; ++x) pixels[x * 4 + 1] = 0;
    Window::Show(pixels.data(), 400, 300);
    Window::Show(pixels.data(), 10, 10);  // a picture of another size is left out
    // Fetched after the resize, because SDL gives up a window's old surface when its size changes.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const auto pixelAt = [&](int x, int y) {
        std::uint8_t r, g, b;
        // Rows may be padded, so they are stepped by pitch and not by width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(*reinterpret_cast<const std::uint32_t*>(row + x * 4), surface->format, &r, &g,
                   &b);
        return std::array<int, 3>{r, g, b};
    };
    // Row 299 is the window's last. The colours arrive unchanged although alpha is 0x80 too, so
    // the picture is not blended.
    EXPECT_EQ(pixelAt(5, 299), (std::array<int, 3>{0x80, 0, 0x80}));
    EXPECT_EQ(pixelAt(5, 0), (std::array<int, 3>{0x80, 0x80, 0x80}));

    event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    Step();
    EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(InputTest, HeadlessSetsOnlyTheScreen) {
    Window::Open({.width = 2106, .height = 1080, .headless = true});
    EXPECT_FALSE(Window::IsOpen());
    EXPECT_EQ(Screen::Width(), 2106);
    // A width of 0 is refused, and the message names the size.
    EXPECT_THAT(FailureOf([] { Window::Open({0, 10}); }), testing::HasSubstr("0 × 10"));
}

}  // namespace
}  // namespace Testing

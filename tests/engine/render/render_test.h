#pragma once

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/renderer.h"
#include "engine/render/types.h"
#include "support/engine_test.h"

namespace Testing {

/// The real frame loop with drawing declared, on a small screen: an orthographic camera there
/// sees one world unit as one pixel, with (0, 0) at the screen's centre.
class RenderTest : public EngineTest {
protected:
    static constexpr int size = 64;

    RenderTest() : EngineTest({Engine::DeclareRenderTypes}) { Engine::Screen::SetSize(size, size); }

    static Engine::Ref<Engine::Camera> MakeCamera(Engine::Color background,
                                                  std::string_view name = "Camera");

    /// A texture with four quadrants: red lower left, green lower right, blue upper left, white
    /// upper right.
    static Engine::Ref<Engine::Texture> Quadrants(int side = 4);

    /// One pixel of `color`.
    static Engine::Ref<Engine::Texture> Solid(Engine::Color color);

    static Engine::Ref<Engine::SpriteRenderer> MakeSprite(Engine::Ref<Engine::Texture> texture,
                                                          float pixelsPerUnit = 1);

    /// The screen's pixel as 8-bit channels.
    static std::array<int, 4> ScreenPixel(int x, int y);
    static std::array<int, 4> PixelOf(const Engine::Bitmap& image, int x, int y);
};

}  // namespace Testing

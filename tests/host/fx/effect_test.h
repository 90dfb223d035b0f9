#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace Testing {

/// The host's types and the real frame loop, drawing on a small screen, with the sample game's
/// effect shaders. An orthographic camera there sees one world unit as one pixel, with (0, 0) at
/// the screen's centre.
class EffectTest : public EngineTest {
protected:
    using Pixel = std::array<int, 4>;

    static constexpr int width = 64, height = 48;

    EffectTest();

    /// A material of the sample's shader "content/effects/NAME.glsl".
    static Engine::Ref<Engine::Material> SampleMaterial(std::string_view name);

    static Engine::Ref<Engine::Camera> MakeCamera(Engine::Color background,
                                                  std::string_view name = "Camera");
    /// One pixel of `color`, or `side` × `side` of it.
    static Engine::Ref<Engine::Texture> Solid(Engine::Color color, int side = 1);
    /// A sprite of `w` × `h` pixels of `color`, centred at `at`.
    static Engine::Ref<Engine::SpriteRenderer> Rectangle(Engine::Color color, Engine::Vector2 at,
                                                         float w, float h);

    static Pixel ScreenPixel(int x, int y);
    static Pixel PixelOf(const Engine::Bitmap& image, int x, int y);
    static Pixel TexturePixel(const Engine::Texture& texture, int x, int y);
};

}  // namespace Testing

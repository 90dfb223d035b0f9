/*
 * Draws three small pictures pixel by pixel and wraps each in a sprite. The two white shapes hand
 * a function of the pixel's position to one helper, which stores its result as alpha; the sky
 * fills its own narrow texture with colours. Each sprite is made on the first call and shared by
 * later ones, so a change made to it through one caller shows for the others.
 */
#include "app/player/start_art.h"

#include <algorithm>
#include <cmath>

namespace App::StartArt {
namespace {

using Engine::Color;

/// A white picture whose alpha at each pixel centre is `alpha(x, y)`, from 0 to 1.
template <class Alpha>
Engine::Ref<Engine::Texture> Shape(int side, Alpha alpha) {
    const Engine::Ref<Engine::Texture> texture = Engine::Texture::Create(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float a = std::clamp(alpha(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
            texture->SetPixel(x, y, Color{1, 1, 1, a});
        }
    }
    texture->Apply(false);
    return texture;
}

}  // namespace

Engine::Ref<Engine::Sprite> Rounded() {
    // Kept for the whole process, so that no destructor at exit frees it.
    static const auto* const sprite = new Engine::Ref<Engine::Sprite>([] {
        constexpr int side = 64;
        constexpr float radius = 24;
        const auto alpha = [](float x, float y) {
            // Distance outside the rounded outline, with one pixel of smoothing.
            const float dx = std::max(std::abs(x - side / 2.0f) - (side / 2.0f - radius), 0.0f);
            const float dy = std::max(std::abs(y - side / 2.0f) - (side / 2.0f - radius), 0.0f);
            // At the centre both distances are 0 and 24.5 is clamped to 1. The corner pixel is
            // 23.5 away both ways, about 33.2 in all, and is clamped to 0.
            return radius + 0.5f - std::sqrt(dx * dx + dy * dy);
        };
        // The borders equal the radius, so stretching affects only the middle 16 of the 64 pixels.
        return Engine::Sprite::Create(Shape(side, alpha), std::nullopt, {0.5f, 0.5f}, 100,
                                      {radius, radius, radius, radius});
    }());
    return *sprite;
}

Engine::Ref<Engine::Sprite> Backdrop() {
    static const auto* const sprite = new Engine::Ref<Engine::Sprite>([] {
        constexpr int height = 128;
        const Color top{0.13f, 0.15f, 0.33f, 1}, bottom{0.02f, 0.02f, 0.06f, 1};
        const Engine::Ref<Engine::Texture> texture = Engine::Texture::Create(4, height);
        for (int y = 0; y < height; ++y) {
            // Squaring `t` keeps the lower part dark for longer: halfway up, only a quarter of the
            // top colour is mixed in.
            const float t = float(y) / (height - 1);
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Engine::Lerp(bottom, top, t * t));
        }
        texture->Apply(false);
        return Engine::Sprite::Create(texture);
    }());
    return *sprite;
}

Engine::Ref<Engine::Sprite> Glow() {
    static const auto* const sprite = new Engine::Ref<Engine::Sprite>([] {
        constexpr int side = 128;
        const auto alpha = [](float x, float y) {
            // 1 at the middle of a side and more in the corners, where `fade` stops at 0.
            const float r = std::hypot(x - side / 2.0f, y - side / 2.0f) / (side / 2.0f);
            const float fade = std::max(1 - r, 0.0f);
            return fade * fade;
        };
        return Engine::Sprite::Create(Shape(side, alpha));
    }());
    return *sprite;
}

}  // namespace App::StartArt

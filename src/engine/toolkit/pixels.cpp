/*
 * Holds images as plain bytes and turns sprite objects into the frames that graphics draw from.
 * Read asks the installed reader first and falls back to treating a Pixels object as one sprite.
 */
#include "engine/toolkit/pixels.h"

#include "engine/base/error.h"

namespace Engine {
namespace {

std::optional<SpriteFrame> ReadPixels(const Object& sprite) {
    const auto* pixels = dynamic_cast<const Pixels*>(&sprite);
    if (!pixels) return std::nullopt;
    const Vector2 size{float(pixels->Width()), float(pixels->Height())};
    Ref<Pixels> copy = const_cast<Pixels*>(pixels);
    // The image serves both as the texture and for hit tests by alpha.
    return SpriteFrame{copy, size, {0, 0, size.x, size.y}, {}, copy};
}

Sprites::Reader reader = nullptr;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Pixels::Pixels(int width, int height, int channels)
    : width(width), height(height), channels(channels) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        throw Error("an image of {} × {} pixels is out of bounds", width, height);
    }
    if (channels != 1 && channels != 4)
        throw Error("an image has 1 or 4 channels, not {}", channels);
    // Widened before multiplying; the new bytes are zero, so an image starts out fully
    // transparent.
    bytes.resize(std::size_t(width) * height * channels);
}

float Pixels::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Alpha is the last channel of a pixel: at (2, 1) in a four-channel image 10 wide, (10 + 2) ×
    // 4 + 3 = 51.
    const std::size_t at = (std::size_t(y) * width + x) * channels + channels - 1;
    return bytes[at] / 255.0f;
}

void Pixels::SetPixel(int x, int y, Color color) {
    // The revision stays as it is, so a caller can set many pixels and then call Touch once.
    if (channels != 4 || x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* pixel = Row(y) + std::size_t(x) * 4;
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

void Sprites::SetReader(Reader given) {
    reader = given;
}

std::optional<SpriteFrame> Sprites::Read(const Object* sprite) {
    if (!sprite || !sprite->IsAlive()) return std::nullopt;
    if (reader) {
        if (std::optional<SpriteFrame> frame = reader(*sprite)) return frame;
    }
    return ReadPixels(*sprite);
}

}  // namespace Engine

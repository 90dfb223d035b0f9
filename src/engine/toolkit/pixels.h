#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace Engine {

/// An image in memory, rows from the bottom up: four channels (RGBA) or one (alpha). The renderer
/// uploads it again whenever `Revision` has changed. Main thread only.
class Pixels final : public Asset {
public:
    /// The largest side that is accepted.
    static constexpr int maxSide = 8192;

    /// Throws unless the sides are from 1 to `maxSide` and there are 1 or 4 channels.
    Pixels(int width, int height, int channels);

    int Width() const { return width; }
    int Height() const { return height; }
    int Channels() const { return channels; }
    std::vector<std::uint8_t>& Bytes() { return bytes; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::uint8_t* Row(int y) { return bytes.data() + std::size_t(y) * width * channels; }

    /// The alpha at a pixel, 0 to 1; points outside give 0.
    float AlphaAt(int x, int y) const;
    /// Sets one pixel of a four-channel image; points outside are ignored.
    void SetPixel(int x, int y, Color color);

    std::uint64_t Revision() const { return revision; }
    /// Call after changing the bytes.
    void Touch() { ++revision; }

private:
    int width, height, channels;
    std::vector<std::uint8_t> bytes;
    std::uint64_t revision = 1;
};

/// What a graphic needs to know of a sprite: its texture, where on it the sprite lies, and its
/// borders for slicing.
struct SpriteFrame {
    Ref<Object> texture;
    Vector2 textureSize;  ///< Pixels.
    Rect rect;            ///< Pixels within the texture, from its lower left corner.
    Vector4 border;       ///< Pixels kept unstretched: left, bottom, right, top.
    Ref<Pixels> pixels;   ///< A copy of the texture for hit tests by alpha; may be empty.
};

/// How the toolkit reads the sprites that the asset layer makes.
namespace Sprites {

using Reader = std::optional<SpriteFrame> (*)(const Object& sprite);

/// Replaces the reader. `Pixels` always read as one sprite that covers all of it.
void SetReader(Reader reader);
/// Empty for nothing, or for an object that is no sprite.
std::optional<SpriteFrame> Read(const Object* sprite);

}  // namespace Sprites
}  // namespace Engine

#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture, placed around a pivot, with a border that nine-slicing keeps.
class Sprite final : public Asset {
public:
    Ref<Texture> texture;
    Rect rect;                  ///< In pixels of `texture`.
    Vector2 pivot{0.5f, 0.5f};  ///< In the rectangle: (0, 0) its lower left corner.
    Vector4 border;             ///< Left, bottom, right and top, in pixels.
    float pixelsPerUnit = 100;

    /// The whole texture when `rect` is not given. Throws when the texture is missing or the
    /// rectangle leaves it.
    static Ref<Sprite> Create(Ref<Texture> texture, std::optional<Rect> rect = std::nullopt,
                              Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                              Vector4 border = {});

    /// `rect` in texture coordinates, from 0 to 1.
    Rect UvRect() const;
    /// In world units.
    Vector2 Size() const;
};

}  // namespace Engine

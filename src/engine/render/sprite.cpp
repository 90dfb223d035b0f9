/*
 * Builds sprites and turns their pixel rectangle into texture coordinates and a world size.
 * `Create` checks its arguments before it allocates, but the fields stay public, so `UvRect` and
 * `Size` cope on their own with a missing texture or a density that is not positive.
 */
#include "engine/render/sprite.h"

#include "engine/base/error.h"

namespace Engine {

Ref<Sprite> Sprite::Create(Ref<Texture> texture, std::optional<Rect> rect, Vector2 pivot,
                           float pixelsPerUnit, Vector4 border) {
    if (!texture) throw Error("a sprite needs a texture");
    const Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    const Rect area = rect.value_or(whole);
    // Negated as a whole, so that a NaN in any field, which fails every comparison, is rejected
    // too.
    if (!(area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
          area.x + area.width <= whole.width && area.y + area.height <= whole.height)) {
        throw Error("a sprite rectangle ({}, {}, {}, {}) outside its texture of {} × {}", area.x,
                    area.y, area.width, area.height, whole.width, whole.height);
    }
    if (!(pixelsPerUnit > 0)) throw Error("a sprite needs more than 0 pixels per unit");
    Ref<Sprite> sprite = new Sprite();
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = area;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const float width = float(texture->Width());
    const float height = float(texture->Height());
    // In a texture of 256 × 128, the rectangle (64, 32, 128, 64) gives (0.25, 0.25, 0.5, 0.5).
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

Vector2 Sprite::Size() const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return rect.Size() / ppu;
}

}  // namespace Engine

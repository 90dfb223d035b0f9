/*
 * Turns sprites, textures and given triangles into UI geometry, and answers layout and hit queries
 * for sprites. Image reads its sprite's frame afresh in each query, and falls back to a plain
 * shape or to empty sizes when there is none. Drawing and hit testing share DrawnRect and
 * FittedBorder, so a change to either moves the picture and its hit area together. Setters mark
 * the mesh dirty, and Fill later builds it from the current settings.
 */
#include "engine/toolkit/image.h"

#include "engine/base/error.h"

namespace Engine {
namespace {

// The frame's rectangle as fractions of its texture: x = 32 in a texture 128 wide gives 0.25. A
// texture without a size yields the full range instead of a division by zero.
Rect UvsOf(const SpriteFrame& frame) {
    const Vector2 size = frame.textureSize;
    if (!(size.x > 0) || !(size.y > 0)) return {0, 0, 1, 1};
    return {frame.rect.x / size.x, frame.rect.y / size.y, frame.rect.width / size.x,
            frame.rect.height / size.y};
}

/// Maps an offset into a sliced rectangle's axis back to the sprite: borders one to one, the
/// middle stretched.
float SlicedToSprite(float offset, float length, float low, float high, float spriteLength,
                     float fittedLow, float fittedHigh) {
    // The fitted border maps onto the full sprite border, so a border of 20 squeezed to 10
    // advances two sprite pixels per unit. A zero fitted border would divide by zero, hence the
    // test.
    if (offset < fittedLow) return fittedLow > 0 ? offset * low / fittedLow : 0;
    if (offset > length - fittedHigh) {
        const float into = offset - (length - fittedHigh);
        return spriteLength - high + (fittedHigh > 0 ? into * high / fittedHigh : 0);
    }
    const float middle = length - fittedLow - fittedHigh;
    const float spriteMiddle = spriteLength - low - high;
    // With length 200, borders of 10 and a sprite 50 long, offset 100 gives 10 + 90 / 180 * 30 =
    // 25, the sprite's middle.
    return low + (middle > 0 ? (offset - fittedLow) / middle * spriteMiddle : 0);
}

}  // namespace

// The sizes that SizesAlong reports come from the sprite, so a new one concerns the layout as well
// as the mesh. Setting the same sprite again costs neither.
void Image::SetSprite(Ref<Object> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    SetMeshDirty();
    if (IsActiveAndEnabled()) NoteSizesChanged(Owner());
}

void Image::SetNativeSize() {
    const std::optional<SpriteFrame> frame = Sprites::Read(sprite.Get());
    if (!frame) return;
    Layout().SetSizeWithCurrentAnchors(0, frame->rect.width);
    Layout().SetSizeWithCurrentAnchors(1, frame->rect.height);
}

Ref<Object> Image::MainTexture() const {
    const std::optional<SpriteFrame> frame = Sprites::Read(sprite.Get());
    return frame ? frame->texture : nullptr;
}

// A sliced image can shrink as far as its two borders along the axis, while the other types give 0
// as their first size. Without a sprite the image asks for nothing.
LayoutSizes Image::SizesAlong(int axis) const {
    const std::optional<SpriteFrame> frame = Sprites::Read(sprite.Get());
    if (!frame) return {};
    const float size = frame->rect.Size()[axis];
    if (type != ImageType::Sliced) return {0, size, 0};
    const float border =
        axis == 0 ? frame->border.x + frame->border.z : frame->border.y + frame->border.w;
    return {border, size, 0};
}

Rect Image::DrawnRect(const SpriteFrame* frame) const {
    const Rect rect = Layout().GetRect();
    // The negated comparisons also catch NaN, so the ratios below never divide by zero or by NaN.
    if (!preserveAspect || !frame || !(frame->rect.width > 0) || !(frame->rect.height > 0) ||
        !(rect.width > 0) || !(rect.height > 0)) {
        return rect;
    }
    const float spriteRatio = frame->rect.width / frame->rect.height;
    const float rectRatio = rect.width / rect.height;
    const Vector2 pivot = Layout().Pivot();
    Rect drawn = rect;
    // A sprite relatively wider than the rectangle keeps the full width and loses height. A 200 by
    // 100 sprite in a 100 by 100 rectangle is drawn 50 high, and the 50 left over is split by the
    // pivot: at 0.5 it moves up by 25.
    if (spriteRatio > rectRatio) {
        drawn.height = rect.width / spriteRatio;
        drawn.y += (rect.height - drawn.height) * pivot.y;
    } else {
        drawn.width = rect.height * spriteRatio;
        drawn.x += (rect.width - drawn.width) * pivot.x;
    }
    return drawn;
}

// Border components run x low, y low, z high, w high, as FillSliced applies them. Each axis
// shrinks on its own: borders of 20 and 40 in a width of 30 are scaled by 0.5 to 10 and 20, so the
// inner lines don't cross.
Vector4 Image::FittedBorder(const SpriteFrame& frame) const {
    const Rect rect = Layout().GetRect();
    Vector4 border = frame.border;
    const float across = border.x + border.z, up = border.y + border.w;
    if (across > rect.width && across > 0) {
        const float shrink = rect.width / across;
        border.x *= shrink;
        border.z *= shrink;
    }
    if (up > rect.height && up > 0) {
        const float shrink = rect.height / up;
        border.y *= shrink;
        border.w *= shrink;
    }
    return border;
}

void Image::Fill(UiMesh& out) const {
    const std::optional<SpriteFrame> frame = Sprites::Read(sprite.Get());
    if (!frame) {
        // A partial fill works without a sprite too, over the whole rectangle, because DrawnRect
        // keeps no aspect for a null frame.
        if (type == ImageType::Filled) {
            AddFill(out, fillMethod, fillOrigin, fillAmount, fillClockwise, DrawnRect(nullptr),
                    {0, 0, 1, 1}, GetColor());
        } else {
            Graphic::Fill(out);
        }
        return;
    }
    switch (type) {
        case ImageType::Simple: FillSimple(out, *frame); break;
        case ImageType::Sliced: FillSliced(out, *frame); break;
        case ImageType::Filled:
            AddFill(out, fillMethod, fillOrigin, fillAmount, fillClockwise, DrawnRect(&*frame),
                    UvsOf(*frame), GetColor());
            break;
    }
}

void Image::FillSimple(UiMesh& out, const SpriteFrame& frame) const {
    const Rect rect = DrawnRect(&frame), uv = UvsOf(frame);
    const Color color = GetColor();
    out.AddQuad(Corner(rect.Min(), uv.Min(), color),
                Corner({rect.x, rect.Max().y}, {uv.x, uv.Max().y}, color),
                Corner(rect.Max(), uv.Max(), color),
                Corner({rect.Max().x, rect.y}, {uv.Max().x, uv.y}, color));
}

void Image::FillSliced(UiMesh& out, const SpriteFrame& frame) const {
    // Slicing starts from the whole rectangle, so `preserveAspect` has no effect here.
    const Rect rect = Layout().GetRect(), uv = UvsOf(frame);
    const Vector4 fitted = FittedBorder(frame);
    const Vector2 texture = frame.textureSize;
    // Four lines across each axis: the edges, and the borders within them.
    const float xs[4] = {rect.x, rect.x + fitted.x, rect.Max().x - fitted.z, rect.Max().x};
    const float ys[4] = {rect.y, rect.y + fitted.y, rect.Max().y - fitted.w, rect.Max().y};
    // The uvs use the sprite's own borders while the positions use the fitted ones, so a shrunken
    // corner shows its whole picture squeezed and not cropped.
    const float us[4] = {uv.x, uv.x + frame.border.x / texture.x,
                         uv.Max().x - frame.border.z / texture.x, uv.Max().x};
    const float vs[4] = {uv.y, uv.y + frame.border.y / texture.y,
                         uv.Max().y - frame.border.w / texture.y, uv.Max().y};
    const Color color = GetColor();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !fillCenter) continue;
            // A missing border makes two neighbouring lines equal, and its cells would be quads
            // without area.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            out.AddQuad(Corner({xs[column], ys[row]}, {us[column], vs[row]}, color),
                        Corner({xs[column], ys[row + 1]}, {us[column], vs[row + 1]}, color),
                        Corner({xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]}, color),
                        Corner({xs[column + 1], ys[row]}, {us[column + 1], vs[row]}, color));
        }
    }
}

bool Image::AcceptsHit(Vector2 local) const {
    // The default threshold of 0 leaves here, before the sprite is read.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    const std::optional<SpriteFrame> frame = Sprites::Read(sprite.Get());
    // With no pixels to sample, the whole area takes the hit.
    if (!frame || !frame->pixels) return true;
    // From here on `sprite` is the frame's rectangle in the texture and hides the member of that
    // name.
    const Rect sprite = frame->rect;
    Vector2 at;
    if (type == ImageType::Sliced) {
        const Rect rect = Layout().GetRect();
        const Vector4 fitted = FittedBorder(*frame);
        at = {SlicedToSprite(local.x - rect.x, rect.width, frame->border.x, frame->border.z,
                             sprite.width, fitted.x, fitted.z),
              SlicedToSprite(local.y - rect.y, rect.height, frame->border.y, frame->border.w,
                             sprite.height, fitted.y, fitted.w)};
    } else {
        const Rect rect = DrawnRect(&*frame);
        if (!(rect.width > 0) || !(rect.height > 0)) return false;
        at = {(local.x - rect.x) / rect.width * sprite.width,
              (local.y - rect.y) / rect.height * sprite.height};
    }
    // `at` is an offset in sprite pixels. The upper clamp stops half a pixel short, so the far
    // edge of a 64 pixel sprite at x = 0 reads floor(63.5) = 63, not a neighbour's pixel. Points
    // outside the drawn rectangle take the nearest edge pixel.
    const int x = ToInt(std::floor(sprite.x + Clamp(at.x, 0.0f, sprite.width - 0.5f)));
    const int y = ToInt(std::floor(sprite.y + Clamp(at.y, 0.0f, sprite.height - 0.5f)));
    return frame->pixels->AlphaAt(x, y) >= alphaHitTestMinimumThreshold;
}

void RawImage::Fill(UiMesh& out) const {
    const Rect rect = Layout().GetRect(), uv = uvRect;
    const Color color = GetColor();
    out.AddQuad(Corner(rect.Min(), uv.Min(), color),
                Corner({rect.x, rect.Max().y}, {uv.x, uv.Max().y}, color),
                Corner(rect.Max(), uv.Max(), color),
                Corner({rect.Max().x, rect.y}, {uv.Max().x, uv.y}, color));
}

void MeshGraphic::SetMesh(std::vector<UiVertex> vertices, std::vector<std::uint32_t> indices) {
    // Both checks run before anything is moved in, so a call that throws leaves the earlier mesh
    // as it was. Empty lists pass and clear the shape.
    if (indices.size() % 3 != 0) throw Error("{} indices make no whole triangles", indices.size());
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) throw Error("index {} is past the last vertex", index);
    }
    given.vertices = std::move(vertices);
    given.indices = std::move(indices);
    SetMeshDirty();
}

// Replaces the contents of `out` with a copy, since `given` is needed again for the next rebuild.
// The vertices keep their own colours, and GetColor plays no part.
void MeshGraphic::Fill(UiMesh& out) const {
    out.vertices = given.vertices;
    out.indices = given.indices;
}

}  // namespace Engine

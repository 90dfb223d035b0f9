#pragma once

#include "engine/toolkit/graphic.h"
#include "engine/toolkit/layout_source.h"
#include "engine/toolkit/pixels.h"

namespace Engine {

/// A sprite drawn over the rectangle: whole, sliced into nine so that its borders keep their size,
/// or filled in part along a line or round a centre. Without a sprite it is a plain colour.
/// Code that changes a public setting calls `SetMeshDirty`; Lua and files do so themselves.
class Image : public Graphic, public LayoutSource {
public:
    enum class ImageType { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90,
    /// the corner: 0 lower left, 1 upper left, 2 upper right, 3 lower right. Radial180, the edge:
    /// 0 bottom, 1 left, 2 top, 3 right. Radial360, the direction: 0 down, 1 right, 2 up, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;  ///< 0 to 1.
    bool fillClockwise = true;
    bool fillCenter = true;  ///< Whether a sliced image has its middle.
    bool preserveAspect = false;
    /// The least alpha of a sprite's pixel that takes a hit; 0 lets every point hit.
    float alphaHitTestMinimumThreshold = 0;

    Ref<Object> Sprite() const { return sprite; }
    void SetSprite(Ref<Object> value);
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    Ref<Object> MainTexture() const override;
    LayoutSizes SizesAlong(int axis) const override;

protected:
    void Fill(UiMesh& mesh) const override;
    bool AcceptsHit(Vector2 local) const override;

private:
    void FillSimple(UiMesh& mesh, const SpriteFrame& frame) const;
    void FillSliced(UiMesh& mesh, const SpriteFrame& frame) const;
    /// The rectangle that the sprite covers: all of it, or less to keep its aspect.
    Rect DrawnRect(const SpriteFrame* frame) const;
    /// Borders in units, shrunk evenly where the rectangle is smaller than they are.
    Vector4 FittedBorder(const SpriteFrame& frame) const;

    Ref<Object> sprite;
};

/// Adds the part of the unit square [0, 1]² that a fill of `amount` covers, as triangles, mapped
/// onto `rect` with the uvs of `uvs`. For `Image`.
void AddFill(UiMesh& mesh, Image::FillMethod method, int origin, float amount, bool clockwise,
             Rect rect, Rect uvs, Color color);

/// A texture drawn over the rectangle, with the part of it that `uvRect` names.
class RawImage final : public Graphic {
public:
    Ref<Object> texture;
    Rect uvRect{0, 0, 1, 1};

    Ref<Object> MainTexture() const override { return texture; }

private:
    void Fill(UiMesh& mesh) const override;
};

/// A graphic whose triangles are given, in its own space: for shapes that code or Lua draws.
class MeshGraphic final : public Graphic {
public:
    Ref<Object> texture;

    /// Takes the vertices and every three indices as a triangle; throws for an index past the end.
    void SetMesh(std::vector<UiVertex> vertices, std::vector<std::uint32_t> indices);
    Ref<Object> MainTexture() const override { return texture; }

private:
    void Fill(UiMesh& mesh) const override;

    UiMesh given;
};

}  // namespace Engine

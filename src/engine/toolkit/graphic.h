#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/toolkit/rect_layout.h"

namespace Engine {

class Canvas;

/// One corner of a graphic's triangles, in the graphic's own space.
struct UiVertex {
    Vector3 position;
    Vector2 uv;
    Color color;  ///< As set: channels above 1 are kept, and drawn as 1.
};

/// What a graphic gives the renderer: triangles over one texture.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddQuad(const UiVertex& lowLeft, const UiVertex& topLeft, const UiVertex& topRight,
                 const UiVertex& lowRight);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

/// Something drawn on a canvas. Its mesh is rebuilt in the layout phase after a change to its
/// rectangle or settings, and only then; moving it costs no rebuild, since the renderer places the
/// mesh with the object's matrix. Main thread only.
class Graphic : public Behaviour, public RectListener {
public:
    bool raycastTarget = true;
    Ref<Object> material;  ///< None means the renderer's default.

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// A second colour that selectables fade: it multiplies `GetColor` when drawn.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// The texture that the mesh's uvs refer to; empty for plain colour.
    virtual Ref<Object> MainTexture() const { return nullptr; }
    const UiMesh& Mesh() const { return mesh; }
    /// Changes whenever the mesh does.
    std::uint64_t MeshRevision() const { return meshRevision; }

    /// A vertex colour as it is drawn: each channel held to 0..1, then the tint and the alpha of
    /// the canvas groups above.
    Color DrawnColor(Color vertex) const;

    /// The canvas that it is drawn on; empty outside any.
    Canvas* GetCanvas() const;
    /// Where the rectangular masks above it let it show, in screen pixels; empty when none does.
    std::optional<Rect> ClipRect() const;
    /// Whether the screen point hits it: the rectangle, the masks and its own test.
    bool Raycast(Vector2 screen) const;

    /// Throws when the object has no rect layout, which only a template that never woke lacks.
    RectLayout& Layout() const;

    /// Asks for a new mesh in the next layout phase.
    void SetMeshDirty();
    /// Changes whenever any graphic's mesh, tint or hit settings may have changed.
    static std::uint64_t AnyRevision() { return anyRevision; }
    void SetRaycastTarget(bool value) {
        raycastTarget = value;
        ++anyRevision;
    }
    /// Makes the mesh now. For the layout phase.
    void RebuildMesh();

protected:
    /// Fills `mesh`, which is empty; the default is a quad over the rectangle.
    virtual void Fill(UiMesh& mesh) const;
    /// Whether a point in its own space that lies on its rectangle takes the hit.
    virtual bool AcceptsHit(Vector2) const { return true; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetMeshDirty(); }

    static UiVertex Corner(Vector2 position, Vector2 uv, Color color) {
        return {{position.x, position.y, 0}, uv, color};
    }

private:
    static inline std::uint64_t anyRevision = 1;

    Color color = Color::White();
    Color tint = Color::White();
    UiMesh mesh;
    std::uint64_t meshRevision = 0;
    bool meshQueued = false;
};

/// Clips the graphics below it to its rectangle, for drawing and for hits.
class RectMask final : public Behaviour {
public:
    /// The rectangle on the screen, as the bounds of its corners.
    Rect ScreenRect() const;

    /// How many are enabled: while none is, nothing needs to look for them.
    static int EnabledCount() { return enabledCount; }

private:
    void OnEnable() override { ++enabledCount; }
    void OnDisable() override { --enabledCount; }

    static inline int enabledCount = 0;
};

}  // namespace Engine

/*
 * Builds the triangles of drawn objects, works out their drawn colours and decides which screen
 * points hit them. A change of colour or rectangle goes through `SetMeshDirty`, which queues the
 * graphic once; `RebuildMesh` later empties the mesh and has `Fill` make it anew. Clipping is not
 * stored: `ClipRect` walks up the parents when asked, and `Raycast` relies on it. `anyRevision` is
 * shared by all graphics, so that an earlier answer can be recognised as out of date.
 */
#include "engine/toolkit/graphic.h"

#include "engine/base/error.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/layout_queue.h"

namespace Engine {
namespace {

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 give x 20, width 0.
Rect Intersect(Rect a, Rect b) {
    const Vector2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 high{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

}  // namespace

void UiMesh::AddQuad(const UiVertex& lowLeft, const UiVertex& topLeft, const UiVertex& topRight,
                     const UiVertex& lowRight) {
    // Taken before the insertion: with 4 vertices present, the indices are 4, 5, 6 and 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {lowLeft, topLeft, topRight, lowRight});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

RectLayout& Graphic::Layout() const {
    auto* layout = dynamic_cast<RectLayout*>(&GetTransform());
    if (!layout) throw Error("{} has no rect layout", Owner().name);
    return *layout;
}

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) SetMeshDirty();
}

Color Graphic::DrawnColor(Color vertex) const {
    // Held to 1 before the tint: a channel of 1.5 under a tint of 0.5 draws as 0.5, not 0.75.
    const Color held{Clamp01(vertex.r), Clamp01(vertex.g), Clamp01(vertex.b), Clamp01(vertex.a)};
    const Color drawn = held * tint;
    return drawn.WithAlpha(drawn.a * CanvasGroup::AlphaOf(Owner()));
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>().Get();
}

std::optional<Rect> Graphic::ClipRect() const {
    // Empty means unclipped, whereas a rectangle of zero size means that the masks leave nothing
    // to show.
    std::optional<Rect> clip;
    if (RectMask::EnabledCount() == 0) return clip;
    for (const SceneObject* at = &Owner(); at; at = at->Parent()) {
        const RectMask* mask = at->FindComponent<RectMask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        clip = clip ? Intersect(*clip, mask->ScreenRect()) : mask->ScreenRect();
    }
    return clip;
}

bool Graphic::Raycast(Vector2 screen) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    const std::optional<Vector2> local = Layout().ScreenToLocal(screen);
    if (!local) return false;
    const Rect rect = Layout().GetRect();
    if (local->x < rect.x || local->x > rect.Max().x || local->y < rect.y ||
        local->y > rect.Max().y) {
        return false;
    }
    // The rectangle was tested in local space, but masks are in screen pixels, hence `screen`
    // here.
    if (const std::optional<Rect> clip = ClipRect()) {
        if (screen.x < clip->x || screen.x > clip->Max().x || screen.y < clip->y ||
            screen.y > clip->Max().y) {
            return false;
        }
    }
    return CanvasGroup::AllowsRaycasts(Owner()) && AcceptsHit(*local);
}

void Graphic::SetMeshDirty() {
    // Counted even when the graphic is already queued, so that no change goes unnoticed.
    ++anyRevision;
    if (std::exchange(meshQueued, true)) return;
    Ui::QueueMesh(*this);
}

void Graphic::RebuildMesh() {
    // Lets the next change queue the graphic again.
    meshQueued = false;
    mesh.Clear();
    Fill(mesh);
    ++meshRevision;
}

void Graphic::Fill(UiMesh& out) const {
    const Rect rect = Layout().GetRect();
    const Vector2 low = rect.Min(), high = rect.Max();
    out.AddQuad(Corner(low, {0, 0}, color), Corner({low.x, high.y}, {0, 1}, color),
                Corner(high, {1, 1}, color), Corner({high.x, low.y}, {1, 0}, color));
}

void Graphic::Awake() {
    Owner().GetOrAddComponent<RectLayout>();
}

void Graphic::OnEnable() {
    SetMeshDirty();
}

void Graphic::OnDisable() {
    // A disabled graphic takes no hits, so an answer from before may no longer hold.
    ++anyRevision;
}

// A square of side 10 turned by 45 degrees gives a box about 14.14 wide, so a turned mask lets
// through more than its own shape.
Rect RectMask::ScreenRect() const {
    const auto* layout = dynamic_cast<const RectLayout*>(&GetTransform());
    if (!layout) return {};
    const auto corners = layout->WorldCorners();
    Vector2 low = corners[0].XY(), high = low;
    for (const Vector3& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Engine

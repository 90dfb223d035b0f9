/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle,
 * and keeps children and listeners in step. A setter that changes one of these ends in Apply,
 * which reads the parent's stored rectangle and, if its own comes out different, tells the
 * listeners here, applies the children and last tells the parent's listeners. The screen tests go
 * the other way, from a screen point into the rectangle's space.
 */
#include "engine/toolkit/rect_layout.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachListener(const SceneObject* object, Visit visit) {
    if (!object) return;
    for (Component* component : object->Components()) {
        if (auto* listener = dynamic_cast<RectListener*>(component)) {
            if (!component->IsDying()) visit(*listener);
        }
    }
}

}  // namespace

void RectLayout::SetAnchorMin(Vector2 value) {
    // Exchange hands back the old value, so setting the same value again does no work and notifies
    // nobody.
    if (std::exchange(anchorMin, value) != value) Apply();
}

void RectLayout::SetAnchorMax(Vector2 value) {
    if (std::exchange(anchorMax, value) != value) Apply();
}

void RectLayout::SetPivot(Vector2 value) {
    if (std::exchange(pivot, value) != value) Apply();
}

void RectLayout::SetSizeDelta(Vector2 value) {
    if (std::exchange(sizeDelta, value) != value) Apply();
}

void RectLayout::SetAnchoredPosition(Vector2 value) {
    if (std::exchange(anchoredPosition, value) != value) Apply();
}

void RectLayout::SetLocalPosition(Vector3 position) {
    // Apply's placing solved backwards, so that the next Apply puts the pivot in the same spot.
    anchoredPosition = position.XY() - AnchorReference();
    StoreLocalPosition(position);
}

Rect RectLayout::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    const auto* layout =
        parent ? dynamic_cast<const RectLayout*>(&parent->GetTransform()) : nullptr;
    return layout ? layout->rect : Rect{};
}

Vector2 RectLayout::AnchorReference() const {
    const Rect parent = ParentRect();
    // With a parent from -100 to 100, anchors at 0.25 and 0.75 and a centred pivot, x is -100 + 50
    // + 100 × 0.5 = 0.
    return parent.Min() + parent.Size() * anchorMin +
           parent.Size() * (anchorMax - anchorMin) * pivot;
}

void RectLayout::Apply() {
    // In a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 20 give 200 × 0.5 + 20 = 120.
    const Vector2 size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 place = AnchorReference() + anchoredPosition;
    StoreLocalPosition({place.x, place.y, LocalPosition().z});

    const Rect now{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // A mere move ends here: children are placed relative to this rectangle, which has not
    // changed. This also stops the recursion early.
    if (now == rect) return;
    // Stored before anyone is told, since the children read it through ParentRect.
    rect = now;
    ++rectRevision;
    ForEachListener(&Owner(), [](RectListener& listener) { listener.OnRectChanged(); });
    for (const SceneObject* child : Owner().Children()) {
        if (auto* layout = dynamic_cast<RectLayout*>(&child->GetTransform())) layout->Apply();
    }
    ForEachListener(Owner().Parent(),
                    [](RectListener& listener) { listener.OnChildLayoutChanged(); });
}

void RectLayout::OnParentChanged() {
    // A transform that replaces another learns here whether its object is already active.
    wasActive = Owner().ActiveInHierarchy();
    Apply();
}

void RectLayout::RefreshActivity() {
    const bool active = Owner().ActiveInHierarchy();
    if (std::exchange(wasActive, active) == active) return;
    // A tree that is being destroyed has nobody left to tell.
    if (!Owner().IsDying()) {
        ForEachListener(&Owner(), [](RectListener& listener) { listener.OnActiveChanged(); });
    }
    const SceneObject* parent = Owner().Parent();
    if (parent && !parent->IsDying()) {
        // The parent's groups count only active children, so they must hear of one shown or
        // hidden.
        ForEachListener(parent, [](RectListener& listener) { listener.OnChildLayoutChanged(); });
    }
}

std::array<Vector3, 4> RectLayout::WorldCorners() const {
    const Vector2 low = rect.Min(), high = rect.Max();
    return {TransformPoint({low.x, low.y, 0}), TransformPoint({low.x, high.y, 0}),
            TransformPoint({high.x, high.y, 0}), TransformPoint({high.x, low.y, 0})};
}

void RectLayout::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 delta = sizeDelta;
    // Apply's size formula solved for the delta: 120 in a parent 200 wide, with anchors at 0.25
    // and 0.75, needs 120 - 100 = 20.
    delta[axis] = size - ParentRect().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectLayout::SetInsetAndSizeFromParentEdge(int axis, float inset, float size) {
    // x counts from the left edge and y from the top, as lists read.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    Vector2 low = anchorMin, high = anchorMax, delta = sizeDelta, place = anchoredPosition;
    low[axis] = high[axis] = edge;
    delta[axis] = size;
    // The pivot's distance from the edge. As y points up, going down from the top is negative: an
    // inset of 10 and a size of 40 with a centred pivot give -10 - 20 = -30.
    place[axis] = axis == 0 ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
    // Written directly rather than through the setters, so that Apply runs once and no listener
    // sees a half-changed rectangle.
    anchorMin = low;
    anchorMax = high;
    sizeDelta = delta;
    anchoredPosition = place;
    Apply();
}

std::optional<Vector2> RectLayout::ScreenToLocal(Vector2 screen) const {
    // The plane comes from the x and y axes, which still span it when z is scaled to nothing.
    const Matrix4& world = LocalToWorld();
    const Vector3 normal = Cross(world.Column(0), world.Column(1));
    // Put as a negation so that a normal that is not a number also gives an empty result.
    if (!(std::abs(normal.z) > 1e-12f)) return std::nullopt;
    const Vector3 origin = world.Column(3);
    // The ray runs along z through (x, y): solve for the z at which it meets the plane.
    const float z =
        origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
    const Vector3 local = WorldToLocal().TransformPoint({screen.x, screen.y, z});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return local.XY();
}

bool RectLayout::ContainsScreenPoint(Vector2 screen) const {
    const std::optional<Vector2> local = ScreenToLocal(screen);
    if (!local) return false;
    const Vector2 low = rect.Min(), high = rect.Max();
    // Points on the edges count as inside.
    return local->x >= low.x && local->x <= high.x && local->y >= low.y && local->y <= high.y;
}

}  // namespace Engine

#pragma once

#include <array>
#include <optional>

#include "engine/scene/transform.h"

namespace Engine {

/// A transform that places a rectangle within the rectangle of its parent: the layout of the UI.
///
/// The anchors are fractions of the parent's rectangle; their pivot-weighted point plus
/// `AnchoredPosition` is where the pivot sits, and the size is the distance between the anchors
/// plus `SizeDelta`. A parent without a rectangle counts as a point at its origin. y points up. A
/// new one is 100 × 100, with its anchors and pivot at the centre. Main thread only.
class RectLayout : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);

    /// Moves the pivot; the anchors stay, so `AnchoredPosition` changes.
    void SetLocalPosition(Vector3 position) override;

    /// In its own space: the lower left corner is −pivot × size.
    Rect GetRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    /// Gives the rectangle this size along one axis (0 is x), with the anchors as they are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors one axis to the parent's left (x) or top (y) edge, `inset` in from it.
    void SetInsetAndSizeFromParentEdge(int axis, float inset, float size);

    /// Where a ray from the viewer through the screen point meets the rectangle's plane, in its own
    /// space. Works when the object is flattened along z; empty when the plane is seen edge on.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    /// Whether the screen point falls on the rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;

    /// Changes whenever `GetRect` does.
    std::uint64_t RectRevision() const { return rectRevision; }

    /// The rectangle of the parent, in the parent's space; a point when it has none.
    Rect ParentRect() const;

private:
    void OnParentChanged() override;
    void RefreshActivity() override;
    Vector2 AnchorReference() const;
    /// Places the pivot and sizes the rectangle from the settings and the parent's rectangle, and
    /// tells those who depend on it.
    void Apply();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;
    Rect rect{-50, -50, 100, 100};
    std::uint64_t rectRevision = 1;
    bool wasActive = false;
};

/// What a component on the same object as a `RectLayout` hears of it.
class RectListener {
public:
    /// The rectangle has a new size or pivot.
    virtual void OnRectChanged() = 0;
    /// The object became active or inactive in the hierarchy.
    virtual void OnActiveChanged() {}
    /// A child's rectangle changed, or the child was shown or hidden.
    virtual void OnChildLayoutChanged() {}

protected:
    ~RectListener() = default;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/layout_source.h"

namespace Engine {

/// Space kept clear inside a group's edges.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places the active children of its object. It lays out again when its rectangle, its children,
/// or their sizes change; code that changes its settings calls `SetDirty` (Lua and files do so
/// themselves).
class LayoutGroup : public Behaviour,
                    public LayoutController,
                    public RectListener,
                    public LayoutSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectChanged() override { SetDirty(); }
    void OnChildLayoutChanged() override;
    void OnChildrenChanged() override { SetDirty(); }

    /// The children to place: active, with a rect layout. Valid until the hierarchy changes.
    const std::vector<RectLayout*>& Children();
    RectLayout& Own() const;

    /// Where a run of `required` units (padding not counted) begins along `axis`.
    float StartOffset(int axis, float required) const;
    /// Puts the child `position` in from the left or top edge, `size` long along `axis`.
    void Place(RectLayout& child, int axis, float position, float size);

    bool applying = false;

private:
    void ApplyLayout() final;
    virtual void Arrange() = 0;

    std::vector<RectLayout*> children;
};

/// Puts its children in a row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes SizesAlong(int axis) const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

private:
    void Arrange() override;
    /// The sizes that the child claims along `along`.
    LayoutSizes ChildSizes(const RectLayout& child, int along) const;
    LayoutSizes Total(int along) const;
    void ArrangeAlong(int along);

    const int axis;  ///< 0 for a row.
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine

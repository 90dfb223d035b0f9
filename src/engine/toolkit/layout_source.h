#pragma once

#include "engine/toolkit/rect_layout.h"

namespace Engine {

/// How much room something asks of a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its share of what is left over; 0 takes none.
};

/// A component that tells layouts its sizes: text, an image, a layout group.
class LayoutSource {
public:
    virtual LayoutSizes SizesAlong(int axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// The sizes of an object: for each, the largest that its enabled sources give; the preferred size
/// is never below the minimum.
LayoutSizes SizesOf(const SceneObject& object, int axis);

/// Lays out again what depends on the sizes of `object`: its own controllers, and the groups above
/// it with theirs.
void NoteSizesChanged(SceneObject& object);

/// The nine places for something within a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Along x, 0 is the left and 1 the right; along y, 0 is the top and 1 the bottom, as lists read.
constexpr float AlignmentAlong(TextAnchor anchor, int axis) {
    return (axis == 0 ? int(anchor) % 3 : int(anchor) / 3) * 0.5f;
}

}  // namespace Engine

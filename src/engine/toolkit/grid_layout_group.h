#pragma once

#include "engine/toolkit/layout_group.h"

namespace Engine {

/// Puts its children in cells of one size, filling rows or columns from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  ///< Counts below 1 count as 1.

    LayoutSizes SizesAlong(int axis) const override;

    /// The columns and rows that the children fill at the group's present size.
    std::pair<int, int> CellCounts(int children) const;

private:
    void Arrange() override;
    int ActiveChildCount() const;
};

}  // namespace Engine

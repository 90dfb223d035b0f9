/*
 * Lays children out in equal cells, in two separate steps. SizesAlong reports how much room the
 * grid asks for, from its own count of active children, and Arrange places the children that the
 * base class hands over. Arrange relies on CellCounts, and so does the vertical size unless the
 * row count is fixed. In flexible mode CellCounts reads the group's present size, so the width has
 * to be settled before the vertical size is asked for.
 */
#include "engine/toolkit/grid_layout_group.h"

#include <climits>

namespace Engine {
namespace {

/// Written so that no count, however large, overflows.
int CeilDiv(int count, int per) {
    // 7 items at 3 per line give 2 + 1 = 3. Adding `per - 1` before dividing could overflow, since
    // `per` may be the INT_MAX that CellsIn returns.
    return per > 0 ? count / per + (count % per != 0) : count;
}

/// How many cells of `cell` with `gap` between them fit in `room`; at least 1.
int CellsIn(float room, float cell, float gap) {
    const float step = cell + gap;
    // Cells that take no room, or a NaN step, give no usable quotient, so the line counts as
    // unbounded.
    if (!(step > 0)) return INT_MAX;
    // n cells need only n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a room that rounding left slightly short
    // from losing a cell.
    const float fits = std::floor((room + gap + 0.001f) / step);
    return fits >= 1 ? ToInt(fits) : 1;
}

}  // namespace

int GridLayoutGroup::ActiveChildCount() const {
    int count = 0;
    for (const SceneObject* child : Owner().Children()) {
        count += child->ActiveInHierarchy() && dynamic_cast<RectLayout*>(&child->GetTransform());
    }
    return count;
}

std::pair<int, int> GridLayoutGroup::CellCounts(int children) const {
    const int fixed = std::max(1, constraintCount);
    const Vector2 room = Own().Size() - Vector2{float(padding.left + padding.right),
                                                float(padding.top + padding.bottom)};
    switch (constraint) {
        case Constraint::FixedColumnCount: return {fixed, std::max(1, CeilDiv(children, fixed))};
        case Constraint::FixedRowCount: return {std::max(1, CeilDiv(children, fixed)), fixed};
        case Constraint::Flexible: break;
    }
    return {CellsIn(room.x, cellSize.x, spacing.x), CellsIn(room.y, cellSize.y, spacing.y)};
}

LayoutSizes GridLayoutGroup::SizesAlong(int axis) const {
    const int count = ActiveChildCount();
    const int fixed = std::max(1, constraintCount);
    int cells = 1;
    if (axis == 0) {
        // A flexible grid asks for a roughly square shape: 10 children want ceil(sqrt(10)) = 4
        // columns.
        cells = constraint == Constraint::FixedColumnCount ? fixed
                : constraint == Constraint::FixedRowCount
                    ? CeilDiv(count, fixed)
                    : ToInt(std::ceil(std::sqrt(static_cast<double>(count))));
    } else {
        cells = constraint == Constraint::FixedRowCount ? fixed
                                                        : CeilDiv(count, CellCounts(count).first);
    }
    // A group without children still asks for one cell.
    cells = std::max(cells, 1);
    const float pad =
        float(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    const float size = pad + (cellSize[axis] + spacing[axis]) * float(cells) - spacing[axis];
    return {size, size, 0};
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectLayout*>& cells = Children();
    const int count = static_cast<int>(cells.size());
    // Without this the used counts would be 0 and `required` would come out as minus one gap.
    if (count == 0) return;
    auto [columns, rows] = CellCounts(count);
    // The axis that fills first holds as many as fit; the other as many as are needed.
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    // Only occupied cells count towards the aligned block: 2 children where 5 columns fit use 2
    // columns.
    const int usedColumns = byRows ? std::min(perLine, count) : std::min(columns, lines);
    const int usedRows = byRows ? std::min(rows, lines) : std::min(perLine, count);
    const Vector2 required{float(usedColumns) * cellSize.x + float(usedColumns - 1) * spacing.x,
                           float(usedRows) * cellSize.y + float(usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Mirrored within the used block, so with 3 used columns the first child lands in column
        // 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Place(*cells[i], 0, start.x + (cellSize.x + spacing.x) * float(column), cellSize.x);
        Place(*cells[i], 1, start.y + (cellSize.y + spacing.y) * float(row), cellSize.y);
    }
}

}  // namespace Engine

/*
 * Works out a column count, sizes the block of cells it leads to, aligns that block inside the
 * padding and then writes each child's anchors, size and position.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 units with cells of
    // 100 and gaps of 10 give 330 / 110 = 3. The 0.001 absorbs rounding on an exact fit.
    const float fit = std::floor((InnerWidth() + spacing.x + 0.001f) / (cellSize.x + spacing.x));
    return std::max(1, static_cast<int>(fit));
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = ArrangedChildren();
    const int count = static_cast<int>(children.size());
    // Capped at the child count, so two children where five would fit are aligned as a block two
    // cells wide.
    const int columns = std::min(ColumnCount(count), std::max(1, count));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                        rows == 0 ? 0.0f : rows * cellSize.y + (rows - 1) * spacing.y};

    const float innerHeight = InnerHeight(block.y);
    const Vector2 align = AlignmentFactors(childAlignment);
    const float left = padding.left + (InnerWidth() - block.x) * align.x;
    const float top = padding.top + (innerHeight - block.y) * align.y;
    for (int i = 0; i < count; ++i) {
        RectTransform* child = children[static_cast<std::size_t>(i)];
        const int column = i % columns, row = i / columns;
        child->anchorMin = child->anchorMax = {0.0f, 1.0f};
        child->sizeDelta = cellSize;
        // Anchored to the parent's top left corner with y pointing up, so moving down is negative.
        // The pivot terms turn a cell's corner into the child's pivot point.
        child->anchoredPosition = {
            left + column * (cellSize.x + spacing.x) + cellSize.x * child->pivot.x,
            -(top + row * (cellSize.y + spacing.y) + cellSize.y * (1.0f - child->pivot.y))};
    }
}

}  // namespace engine

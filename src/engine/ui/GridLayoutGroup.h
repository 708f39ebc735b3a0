#pragma once
// Places the children in equal cells, row by row from the top left (catalogues, the
// cross-promotion list).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    // Columns used for `childCount` children at the group's current width.
    int ColumnCount(int childCount) const;
};

}  // namespace engine

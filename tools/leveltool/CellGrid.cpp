/*
 * Keeps the cells row by row in one vector behind positions that count from 1, and measures
 * walking distance between them. Reads outside the playable grid give a wall and writes there are
 * dropped, so callers can probe neighbours without checking bounds.
 */
#include "CellGrid.h"

#include <deque>

namespace leveltool {

CellGrid::CellGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), Cell::Free) {}

bool CellGrid::IsPlayable(CellPosition p) const {
    return p.column >= 1 && p.column <= columns_ && p.row >= 1 && p.row <= rows_;
}

Cell CellGrid::At(CellPosition p) const {
    return IsPlayable(p) ? cells_[static_cast<std::size_t>(Index(p))] : Cell::Wall;
}

void CellGrid::Set(CellPosition p, Cell cell) {
    if (IsPlayable(p)) cells_[static_cast<std::size_t>(Index(p))] = cell;
}

std::vector<CellPosition> CellGrid::FreeCells() const {
    std::vector<CellPosition> free;
    for (int row = 1; row <= rows_; ++row)
        for (int column = 1; column <= columns_; ++column)
            if (IsFree({column, row})) free.push_back({column, row});
    return free;
}

// Breadth-first search: every step costs one, so the first visit to a cell is its shortest way. A
// blocked start leaves the whole result at kUnreached.
std::vector<int> CellGrid::Distances(CellPosition start) const {
    std::vector<int> distance(cells_.size(), kUnreached);
    if (!IsFree(start)) return distance;
    std::deque<CellPosition> queue{start};
    distance[static_cast<std::size_t>(Index(start))] = 0;
    constexpr CellPosition kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        const CellPosition at = queue.front();
        queue.pop_front();
        for (const auto& step : kSteps) {
            const CellPosition next{at.column + step.column, at.row + step.row};
            // IsFree has to come first, because Index is meaningful only inside the grid: column 0
            // in row 1 would give -1.
            if (!IsFree(next) || distance[static_cast<std::size_t>(Index(next))] != kUnreached) continue;
            distance[static_cast<std::size_t>(Index(next))] =
                distance[static_cast<std::size_t>(Index(at))] + 1;
            queue.push_back(next);
        }
    }
    return distance;
}

}  // namespace leveltool

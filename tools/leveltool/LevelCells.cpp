/*
 * Derives the cell view of a stored level from its placed pieces and turns world points back into
 * cells. Both directions rest on the centre formulas in CellGrid.
 */
#include "LevelCells.h"

#include <cmath>

#include "game/level/ObstaclePieces.h"

namespace leveltool {

CellGrid LevelCells::Occupancy(const game::LevelData& level) {
    CellGrid grid(level.column, level.row);
    for (const auto& obstacle : level.obstacle) {
        const auto* shape = game::ObstaclePieces::FindObstacle(obstacle.name);
        if (!shape) continue;
        const auto boxes = game::ObstaclePieces::PlaceObstacle(
            *shape, static_cast<float>(obstacle.position.x), static_cast<float>(obstacle.position.z),
            static_cast<float>(obstacle.rotation.y));
        for (int row = 1; row <= level.row; ++row) {
            for (int column = 1; column <= level.column; ++column) {
                const auto x = static_cast<float>(CellGrid::CentreX(column));
                const auto z = static_cast<float>(CellGrid::CentreZ(row));
                for (const auto& box : boxes) {
                    if (!box.Contains(x, z)) continue;
                    // A wall overwrites whatever is there while cover takes only a free cell, so
                    // the result does not depend on the order of the obstacles.
                    if (shape->kind == game::PieceKind::Wall || grid.At({column, row}) == Cell::Free)
                        grid.Set({column, row},
                                 shape->kind == game::PieceKind::Wall ? Cell::Wall : Cell::Cover);
                }
            }
        }
    }
    return grid;
}

// Rounds to the nearest cell, then demands that cell's exact centre. An x of -82.5 gives column 2;
// -82 gives 2.1, rounds to 2 and is refused. Exact comparison works because centres are multiples
// of a half, which a double holds without error.
std::optional<CellPosition> LevelCells::CellAt(const game::LevelData& level, const game::VectorClass& point) {
    const double column = (point.x + 92.5) / 5.0;
    const double row = (point.z + 92.5) / 5.0;
    const CellPosition cell{static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row))};
    if (point.y != 0.0 || CellGrid::CentreX(cell.column) != point.x || CellGrid::CentreZ(cell.row) != point.z)
        return std::nullopt;
    // A centre in the outer ring, such as x -92.5 for column 0, fits the formula but is not a
    // playable cell.
    if (cell.column < 1 || cell.column > level.column || cell.row < 1 || cell.row > level.row)
        return std::nullopt;
    return cell;
}

}  // namespace leveltool

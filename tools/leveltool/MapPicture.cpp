/*
 * Paints a level as lines of text in layers: LevelCells gives the background grid, then the
 * level's points are stamped over it, and the rows are joined from last to first.
 */
#include "MapPicture.h"

#include "LevelCells.h"

namespace leveltool {

std::string MapPicture::Draw(const game::LevelData& level) {
    const CellGrid cells = LevelCells::Occupancy(level);
    // The extra two rows and columns are the outer ring, so cells counted from 1 index directly: a
    // 12 by 28 level gives 30 strings of 14 characters.
    std::vector<std::string> rows(static_cast<std::size_t>(level.row + 2),
                                  std::string(static_cast<std::size_t>(level.column + 2), '+'));
    const auto mark = [&](CellPosition cell, char symbol) {
        rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = symbol;
    };
    for (int row = 1; row <= level.row; ++row) {
        for (int column = 1; column <= level.column; ++column) {
            const Cell cell = cells.At({column, row});
            mark({column, row}, cell == Cell::Wall ? '#' : cell == Cell::Cover ? 'o' : '.');
        }
    }
    const auto markAll = [&](const std::vector<game::VectorClass>& points, char symbol) {
        for (const auto& point : points)
            if (const auto cell = LevelCells::CellAt(level, point)) mark(*cell, symbol);
    };
    // Later marks overwrite earlier ones, so the hero's P stays visible on a shared cell.
    markAll(level.stopPoints, 's');
    markAll(level.healthChestPoint, 'H');
    markAll(level.enemyPoints, 'E');
    markAll({level.playerPoint}, 'P');

    std::string picture;
    // Row 1 is the southernmost, so the rows are read backwards.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        picture += *it + "\n";
    return picture;
}

}  // namespace leveltool

/*
 * Works in two passes: it first gives each cell a style name, then merges equal cells into
 * rectangles and emits one scaled floor piece for each. The style pass paints rooms first and
 * doors last. Each room that is not a corridor takes one draw from the caller's random stream, so
 * the order of the rooms affects the result.
 */
#include "FloorPlanner.h"

#include <string>

namespace leveltool {
namespace {

constexpr const char* kPlainFloor = "FLOOR_CONCRETE";
constexpr const char* kCorridorFloor = "FLOOR_METAL";
constexpr const char* kRoomFloors[] = {"FLOOR_TILE", "FLOOR_WOOD", "FLOOR_CONCRETE"};

}  // namespace

std::vector<game::FloorData> FloorPlanner::Floors(const RoomPlan& plan, SeededRandom& random) {
    const CellGrid& grid = plan.grid;
    std::vector<std::string> style(static_cast<std::size_t>(grid.Columns() * grid.Rows()), kPlainFloor);
    for (const auto& room : plan.rooms) {
        const std::string roomStyle = room.corridor ? kCorridorFloor : kRoomFloors[random.Between(0, 2)];
        for (int row = room.firstRow; row <= room.lastRow; ++row)
            for (int column = room.firstColumn; column <= room.lastColumn; ++column)
                if (grid.At({column, row}) != Cell::Wall)
                    style[static_cast<std::size_t>(grid.Index({column, row}))] = roomStyle;
    }
    // Doors are painted after the rooms, so a doorway inside a room's rectangle goes back to the
    // plain floor.
    for (const auto& door : plan.doors)
        style[static_cast<std::size_t>(grid.Index(door))] = kPlainFloor;

    // The scan runs row by row, so the first uncovered cell it meets is the low corner of the next
    // rectangle.
    std::vector<bool> covered(style.size(), false);
    const auto at = [&](int column, int row) { return static_cast<std::size_t>(grid.Index({column, row})); };
    std::vector<game::FloorData> floors;
    for (int row = 1; row <= grid.Rows(); ++row) {
        for (int column = 1; column <= grid.Columns(); ++column) {
            if (covered[at(column, row)]) continue;
            const std::string& name = style[at(column, row)];
            int lastColumn = column;
            while (lastColumn < grid.Columns() && !covered[at(lastColumn + 1, row)] &&
                   style[at(lastColumn + 1, row)] == name)
                ++lastColumn;
            int lastRow = row;
            // Width is settled first. A row is then added only when its whole span is uncovered
            // and has the same style, and one mismatch ends the growth.
            for (bool grows = true; grows && lastRow < grid.Rows();) {
                for (int c = column; c <= lastColumn && grows; ++c)
                    grows = !covered[at(c, lastRow + 1)] && style[at(c, lastRow + 1)] == name;
                if (grows) ++lastRow;
            }
            for (int r = row; r <= lastRow; ++r)
                for (int c = column; c <= lastColumn; ++c)
                    covered[at(c, r)] = true;
            // Scale counts cells and position is the midpoint of the end centres: columns 2 to 4
            // have centres -82.5 and -72.5, giving x -77.5 and width 3.
            const double width = lastColumn - column + 1;
            const double height = lastRow - row + 1;
            floors.push_back(game::FloorData{name,
                                             {(CellGrid::CentreX(column) + CellGrid::CentreX(lastColumn)) / 2,
                                              0, (CellGrid::CentreZ(row) + CellGrid::CentreZ(lastRow)) / 2},
                                             {width, 1, height}});
        }
    }
    return floors;
}

}  // namespace leveltool

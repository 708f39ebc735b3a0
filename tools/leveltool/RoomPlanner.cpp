/*
 * Cuts the map in two again and again until the pieces are small enough to be rooms, building a
 * wall with doorways at each cut and sometimes a pair of walls with a corridor between. A repair
 * pass then opens more walls where floor has been cut off. Grid, rooms, doors and wall styles
 * gather in one plan that the recursion shares. Each random draw shifts the ones after it, so
 * changing the order or number of draws changes the maps a seed gives.
 */
#include "RoomPlanner.h"

#include <algorithm>
#include <optional>

namespace leveltool {
namespace {

// An area of cells in split coordinates: `along` runs with the wall being placed, `across`
// is where the wall stands.
struct Area {
    // Both ends are included. For a wall along a row, along counts columns and across counts rows;
    // for a wall along a column it is the other way round.
    int firstAlong, lastAlong, firstAcross, lastAcross;
};

class Splitter {
  public:
    // Settings and both random sources are held by reference and must outlive the splitter. Every
    // cell starts with the inner style, and BuildWall overwrites it where a wall goes.
    Splitter(const PlanSettings& settings, SeededRandom& layout, SeededRandom& detail, bool rearrange)
        : settings_(settings),
          layout_(layout),
          detail_(detail),
          rearrange_(rearrange),
          plan_{CellGrid(settings.columns, settings.rows),
                {},
                {},
                std::vector<WallStyle>(static_cast<std::size_t>(settings.columns * settings.rows),
                                       settings.innerStyle)} {}

    // The plan is moved out at the end, so a splitter serves for one run.
    RoomPlan Run() {
        Split(Room{1, 1, settings_.columns, settings_.rows, false}, 0);
        ConnectEverything();
        return std::move(plan_);
    }

  private:
    static CellPosition At(bool wallAlongRow, int along, int across) {
        return wallAlongRow ? CellPosition{along, across} : CellPosition{across, along};
    }

    bool IsDoor(CellPosition p) const {
        return std::find(plan_.doors.begin(), plan_.doors.end(), p) != plan_.doors.end();
    }

    // Either records the area as a room or builds a wall and calls itself on both sides. The wall
    // takes cells away, so the areas shrink and the recursion ends.
    void Split(const Room& area, int depth) {
        const int width = area.lastColumn - area.firstColumn + 1;
        const int height = area.lastRow - area.firstRow + 1;
        const int minSide = settings_.minRoomSide;
        // The wall itself takes one cell: with a minimum side of 3 an area needs 7 cells across to
        // be cut.
        const bool canSplitRows = height >= 2 * minSide + 1;
        const bool canSplitColumns = width >= 2 * minSide + 1;
        const int areaSize = width * height;
        const bool smallEnough = areaSize <= settings_.largestUnsplitArea;
        // With a limit of 30, an area of 16 to 30 cells stays whole three times in four, and one
        // of 15 or fewer always does. The chance is drawn for those small ones too, but not when
        // neither direction can be cut.
        if ((!canSplitRows && !canSplitColumns) || (smallEnough && layout_.Chance(0.75)) ||
            areaSize * 2 <= settings_.largestUnsplitArea) {
            plan_.rooms.push_back(area);
            return;
        }
        // The wall crosses the longer side once it is over 1.2 times the other, and a coin decides
        // for nearly square areas. The full 12 by 28 map has 28 > 14.4, so its first wall runs
        // along a row.
        const bool wallAlongRow = canSplitRows && (!canSplitColumns || height > width * 1.2 ||
                                                   (width <= height * 1.2 && layout_.Chance(0.5)));
        const Area split = wallAlongRow
                               ? Area{area.firstColumn, area.lastColumn, area.firstRow, area.lastRow}
                               : Area{area.firstRow, area.lastRow, area.firstColumn, area.lastColumn};
        const int span = split.lastAcross - split.firstAcross + 1;
        const WallStyle style = depth < 2 ? settings_.outerStyle : settings_.innerStyle;

        const int corridorWidth = layout_.Chance(settings_.corridorChance) ? layout_.Between(1, 2) : 0;
        // Room for two walls, the corridor and a minimum side on each outer side: 9 cells for a
        // corridor one wide and a minimum of 3. A shorter span falls through to a single wall.
        if (corridorWidth > 0 && span >= 2 * minSide + 2 + corridorWidth) {
            // The upper bound leaves space for the second wall. With span 28, minimum 3 and
            // corridor 2 the first offset is at most 21, the second wall then stands at 24, and
            // offsets 25 to 27 remain as floor.
            const auto first = WallPosition(split, wallAlongRow, minSide, span - minSide - corridorWidth - 2);
            if (first) {
                const int second = *first + corridorWidth + 1;
                BuildWall(split, wallAlongRow, *first, style);
                BuildWall(split, wallAlongRow, second, style);
                plan_.rooms.push_back(Child(split, wallAlongRow, *first + 1, second - 1, true));
                Split(Child(split, wallAlongRow, split.firstAcross, *first - 1, false), depth + 1);
                Split(Child(split, wallAlongRow, second + 1, split.lastAcross, false), depth + 1);
                return;
            }
        }
        const auto wall = WallPosition(split, wallAlongRow, minSide, span - minSide - 1);
        // Every possible position would end on a doorway, so the area stays one room even if it is
        // above the size limit.
        if (!wall) {
            plan_.rooms.push_back(area);
            return;
        }
        BuildWall(split, wallAlongRow, *wall, style);
        Split(Child(split, wallAlongRow, split.firstAcross, *wall - 1, false), depth + 1);
        Split(Child(split, wallAlongRow, *wall + 1, split.lastAcross, false), depth + 1);
    }

    // A wall `offset` cells into the area (offset in [low, high]) whose ends do not block a
    // doorway of the walls it meets.
    std::optional<int> WallPosition(const Area& split, bool wallAlongRow, int low, int high) {
        std::vector<int> choices;
        for (int offset = low; offset <= high; ++offset) {
            const int across = split.firstAcross + offset;
            // These are the cells just beyond the two ends of the new wall. If one is a doorway, a
            // wall here would stand right in front of it.
            if (IsDoor(At(wallAlongRow, split.firstAlong - 1, across)) ||
                IsDoor(At(wallAlongRow, split.lastAlong + 1, across)))
                continue;
            choices.push_back(across);
        }
        if (choices.empty()) return std::nullopt;
        int across =
            choices[static_cast<std::size_t>(layout_.Between(0, static_cast<int>(choices.size()) - 1))];
        // The same distance measured from the opposite side: in rows 1 to 28, row 10 becomes 19.
        // It is taken only if it is itself an allowed choice, so size limits and doorways still
        // hold.
        const int flipped = split.firstAcross + split.lastAcross - across;
        if (rearrange_ && detail_.Chance(0.6) &&
            std::find(choices.begin(), choices.end(), flipped) != choices.end())
            across = flipped;
        return across;
    }

    // Fills the whole line first and cuts the doorways afterwards, since filling would close them
    // again.
    void BuildWall(const Area& split, bool wallAlongRow, int across, WallStyle style) {
        for (int along = split.firstAlong; along <= split.lastAlong; ++along) {
            const CellPosition cell = At(wallAlongRow, along, across);
            plan_.grid.Set(cell, Cell::Wall);
            plan_.wallStyle[static_cast<std::size_t>(plan_.grid.Index(cell))] = style;
        }
        const int length = split.lastAlong - split.firstAlong + 1;
        // Short walls skip the draw altogether, because the length is tested first.
        const int doors = (length >= 6 && detail_.Chance(settings_.secondDoorChance)) ? 2 : 1;
        for (int d = 0; d < doors; ++d) {
            const int width = (length >= 4 && detail_.Chance(settings_.wideDoorChance)) ? 2 : 1;
            // The last start leaves space for the full width: on cells 1 to 12 a doorway two wide
            // starts at 11 at the latest. Two doorways may overlap, which OpenDoor accepts.
            const int start = detail_.Between(split.firstAlong, split.lastAlong - width + 1);
            for (int along = start; along < start + width; ++along)
                OpenDoor(At(wallAlongRow, along, across));
        }
    }

    void OpenDoor(CellPosition cell) {
        plan_.grid.Set(cell, Cell::Free);
        // Cells are listed once even when doorways overlap.
        if (!IsDoor(cell)) plan_.doors.push_back(cell);
    }

    static Room Child(const Area& split, bool wallAlongRow, int firstAcross, int lastAcross, bool corridor) {
        return wallAlongRow ? Room{split.firstAlong, firstAcross, split.lastAlong, lastAcross, corridor}
                            : Room{firstAcross, split.firstAlong, lastAcross, split.lastAlong, corridor};
    }

    // Later walls may close a doorway off at one side; open walls until one flood reaches all.
    void ConnectEverything() {
        auto& grid = plan_.grid;
        for (;;) {
            const auto free = grid.FreeCells();
            if (free.empty()) return;
            // The flood is redone on every pass because the opening just made changes what can be
            // reached. Each opening joins at least one more region to the first, so the loop ends.
            const auto distance = grid.Distances(free.front());
            const auto reached = [&](CellPosition p) {
                // IsFree comes before the index lookup, since a neighbour may lie in the ring
                // outside the grid.
                return grid.IsFree(p) &&
                       distance[static_cast<std::size_t>(grid.Index(p))] != CellGrid::kUnreached;
            };
            const auto unreached = [&](CellPosition p) { return grid.IsFree(p) && !reached(p); };
            std::vector<CellPosition> openings;
            for (int row = 1; row <= grid.Rows(); ++row) {
                for (int column = 1; column <= grid.Columns(); ++column) {
                    const CellPosition p{column, row};
                    if (grid.At(p) != Cell::Wall) continue;
                    const CellPosition left{column - 1, row}, right{column + 1, row};
                    const CellPosition down{column, row - 1}, up{column, row + 1};
                    if ((reached(left) && unreached(right)) || (unreached(left) && reached(right)) ||
                        (reached(down) && unreached(up)) || (unreached(down) && reached(up)))
                        openings.push_back(p);
                }
            }
            // No wall cell separates reached from unreached floor any more, which is so once
            // everything is reached.
            if (openings.empty()) return;
            OpenDoor(openings[static_cast<std::size_t>(
                detail_.Between(0, static_cast<int>(openings.size()) - 1))]);
        }
    }

    const PlanSettings& settings_;
    SeededRandom& layout_;
    SeededRandom& detail_;
    bool rearrange_;
    RoomPlan plan_;
};

}  // namespace

RoomPlan RoomPlanner::Plan(const PlanSettings& settings, SeededRandom& layout, SeededRandom& detail,
                           bool rearrange) {
    return Splitter(settings, layout, detail, rearrange).Run();
}

}  // namespace leveltool

#pragma once
// Divides the map into rooms and corridors by walls along whole cell lines (each split wall
// runs from wall to wall of the area it divides) and cuts doorways into every wall, so that
// every free cell can be reached from every other.
#include <vector>

#include "CellGrid.h"
#include "SeededRandom.h"

namespace leveltool {

enum class WallStyle { V1, V2 };

struct Room {
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;
    bool corridor = false;
};

struct PlanSettings {
    int columns = 12;
    int rows = 28;
    int minRoomSide = 3;          // cells of floor on each side of a split wall
    int largestUnsplitArea = 30;  // areas up to this size may stay one room
    double corridorChance = 0.25;
    double wideDoorChance = 0.5;  // a doorway two cells wide instead of one
    double secondDoorChance = 0.5;
    WallStyle outerStyle = WallStyle::V1;  // walls of the first splits
    WallStyle innerStyle = WallStyle::V1;  // walls further in
};

struct RoomPlan {
    CellGrid grid;
    std::vector<Room> rooms;
    std::vector<CellPosition> doors;
    std::vector<WallStyle> wallStyle;  // by CellGrid::Index
};

class RoomPlanner {
  public:
    // `layout` draws the split structure, `detail` the doorways and, with `rearrange`, which
    // side of each split gets the larger part: the same layout seed with rearranging gives
    // the same kind of map with its rooms in other places.
    static RoomPlan Plan(const PlanSettings& settings, SeededRandom& layout, SeededRandom& detail,
                         bool rearrange);
};

}  // namespace leveltool

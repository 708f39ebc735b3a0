#pragma once
// Turns wall cells into wall pieces: which piece and yaw a cell gets follows from which of its
// four neighbours are walls too (the outer ring counts), so wall runs join up seamlessly.
#include <vector>

#include "RoomPlanner.h"
#include "game/level/LevelData.h"

namespace leveltool {

class WallPieceChooser {
  public:
    // The pieces for one wall cell: one piece for ends, straights, corners and posts; a straight
    // plus an end for a T-junction; two straights for a crossing.
    static std::vector<game::ObstacleData> PiecesFor(const CellGrid& grid, CellPosition cell,
                                                     WallStyle style);
};

}  // namespace leveltool

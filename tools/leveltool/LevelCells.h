#pragma once
// What a stored map's pieces make of its cells: a cell is a wall or cover where a piece's
// footprint covers its centre (as the game's free-cell scan sees it), free otherwise.
#include <optional>

#include "CellGrid.h"
#include "game/level/LevelData.h"

namespace leveltool {

class LevelCells {
  public:
    // Pieces with names outside the vocabulary are left out; the checker reports them.
    static CellGrid Occupancy(const game::LevelData& level);
    // The cell whose centre is exactly this point, if any.
    static std::optional<CellPosition> CellAt(const game::LevelData& level, const game::VectorClass& point);
};

}  // namespace leveltool

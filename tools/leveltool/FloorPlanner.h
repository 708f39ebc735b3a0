#pragma once
// Floors for a planned map: each room gets one floor style, walls and doorways plain concrete,
// and the grid is covered exactly once by as few scaled floor pieces as a row-by-row merge of
// equal cells gives. Floors never reach into the outer ring, which the seam builder of joined
// maps relies on when it looks for floor beside the seam.
#include <vector>

#include "RoomPlanner.h"
#include "SeededRandom.h"
#include "game/level/LevelData.h"

namespace leveltool {

class FloorPlanner {
  public:
    static std::vector<game::FloorData> Floors(const RoomPlan& plan, SeededRandom& random);
};

}  // namespace leveltool

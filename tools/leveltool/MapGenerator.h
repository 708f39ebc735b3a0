#pragma once
// The game's maps, made from a seed: rooms and corridors with doorways, wall runs in the two
// wall styles, crates as cover, and the hero's, enemies', health kits' and patrol stops'
// points on free cells. Difficulty grows with the map number (more, tighter rooms, narrower
// doorways, more cover); the Reverse layout of a map is its rooms rearranged, with the hero
// starting at the other end, and is a little harder since it is played later.
#include "game/level/LevelData.h"

namespace leveltool {

class MapGenerator {
  public:
    static constexpr int kMapCount = 50;
    static constexpr int kColumns = 12;
    static constexpr int kRows = 28;

    static game::LevelData Generate(int mapNumber, bool reverse);
};

}  // namespace leveltool

#pragma once
// The checks every shipped map must pass before the game may load it.
#include <string>
#include <vector>

#include "game/level/LevelData.h"

namespace leveltool {

class MapChecker {
  public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 28;
    static constexpr int kMinEnemyPoints = 8;
    static constexpr int kMinHealthPoints = 2;

    // Size, known piece names on cell centres, floors covering the grid once, every point on
    // a distinct free cell centre, the point counts, and every free cell reachable from the
    // hero's start. Empty when the map is sound.
    static std::vector<std::string> Check(const game::LevelData& level);
    // Whether `mirrored` (as the loader mirrors `level`) is exactly the reflection of `level`
    // across the map's vertical centre line: solids, floors and points.
    static std::vector<std::string> CheckMirror(const game::LevelData& level,
                                                const game::LevelData& mirrored);
};

}  // namespace leveltool

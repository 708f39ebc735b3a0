#pragma once
// Checks a built level the way its players meet it: every free cell the patrols may pick, every
// enemy point and every health point must be reachable from the hero's start on the
// navigation mesh the loader built.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/level/LevelLoader.h"

namespace leveltool {

class BuiltLevelChecker {
  public:
    static std::vector<std::string> Check(engine::Scene& scene, const game::LevelLoader& loader);
};

}  // namespace leveltool

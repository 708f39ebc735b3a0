#pragma once
// A level built headless by the game's own level loader and piece templates, as the game
// builds it: one stored map, a mirrored one, or two maps joined along an axis.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/level/LevelLoader.h"
#include "game/level/MixLevelDataGenerate.h"

namespace leveltool {

struct LevelForm {
    std::vector<game::MixLevelDataGenerate::Level> maps;  // one, or two to join
    game::MixLevelDataGenerate::Axis axis = game::MixLevelDataGenerate::Axis::Horizontal;

    std::string Label() const;
};

class BuiltLevel {
  public:
    // Makes `scene` current and builds the form in it; the loader, or null when the build did
    // not finish (the log says why).
    static game::LevelLoader* Build(engine::Scene& scene, const LevelForm& form);
};

}  // namespace leveltool

#pragma once
// A picture of a built level drawn by the game's own headless drawing: the whole level, outer
// wall included, at a fixed number of pixels per unit.
#include <filesystem>

#include "engine/core/Scene.h"
#include "game/level/LevelLoader.h"

namespace leveltool {

class MapRenderer {
  public:
    static constexpr float kPixelsPerUnit = 6.0f;

    static bool WritePng(engine::Scene& scene, const game::LevelLoader& loader,
                         const std::filesystem::path& file);
};

}  // namespace leveltool

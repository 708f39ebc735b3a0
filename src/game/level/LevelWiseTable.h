#pragma once
// Reads the enemy and health-kit table (Content/LevelWiseData, a JSON list of rows) that the
// level loader is set up with. A missing or malformed file logs and gives an empty table.
#include <string_view>
#include <vector>

#include "game/level/LevelLoader.h"

namespace game::LevelWiseTable {

inline constexpr std::string_view kPath = "Content/LevelWiseData";

std::vector<LevelLoader::Level_Wise_Props> Load(std::string_view resourcePath = kPath);

}  // namespace game::LevelWiseTable

#pragma once
// Level assets as files under an assets folder: Data/Level/Level_<n>_<Default|Reverse>.txt,
// the Base64 text of the encrypted JSON record.
#include <filesystem>
#include <optional>
#include <string>

#include "game/level/LevelData.h"

namespace leveltool {

class LevelAssetFiles {
  public:
    static std::filesystem::path PathOf(const std::filesystem::path& assetsDir, int mapNumber,
                                        const std::string& orientation);
    static bool Write(const std::filesystem::path& assetsDir, int mapNumber, const std::string& orientation,
                      const game::LevelData& level, const std::string& key);
    // Empty with `failure` set when the file is missing, does not decrypt or does not parse.
    static std::optional<game::LevelData> Read(const std::filesystem::path& assetsDir, int mapNumber,
                                               const std::string& orientation, const std::string& key,
                                               std::string& failure);
};

}  // namespace leveltool

#pragma once
// Reads one stored map ("Data/Level/Level_<n>_<Default|Reverse>"), decrypts and parses it, and
// derives the two mirror orientations at load time by reflecting the map across its vertical
// centre line. Any failure gives the first level asset instead, so a level always plays.
#include <optional>
#include <string>
#include <string_view>

#include "game/level/LevelData.h"

namespace game {

class LevelDataManager {
  public:
    enum class LevelOrientation { Default = 0, Reverse = 1, DefaultMirror = 2, ReverseMirror = 3 };

    static constexpr const char* kFallbackLevelPath = "Data/Level/Level_1_Default";

    // The requested map, or "Data/Level/Level_1_Default" unmirrored when it cannot be read.
    // Empty only when the fallback cannot be read either; the build that asked must stop then.
    static std::optional<LevelData> Get_Level(int levelNumber, LevelOrientation levelOrientation);

    // Degrees to add to an obstacle's yaw so that its mirrored copy is the reflection of the
    // original; depends on which of the piece's axes its shape is symmetric about.
    static float Get_Rotation_For_Mirror(const std::string& name, float yRot);
    // The mirrored piece's name: the two handed end pieces of the second wall style swap.
    static std::string Get_New_Name(const std::string& name);

    static std::string_view OrientationName(LevelOrientation levelOrientation);
    static std::string AssetPath(int levelNumber, std::string_view storedOrientationName);

  private:
    static std::optional<LevelData> Read_Level(const std::string& path, std::string& failure);
    static LevelData Mirror_Level(const LevelData& levelData);

    // The x of the mirror line of the level being mirrored.
    static float _middleXPos;
};

}  // namespace game

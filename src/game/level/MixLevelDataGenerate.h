#pragma once
// Joins two single maps into one larger level: side by side along x (25 x 28 cells, the second
// map 13 columns east) or one above the other along z (12 x 57, the second map 29 rows north),
// with an empty seam line between them where the loader raises the seam walls.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"

namespace game {

class MixLevelDataGenerate : public engine::ComponentOf<MixLevelDataGenerate> {
  public:
    struct Level {
        int levelNumber = 0;
        LevelDataManager::LevelOrientation levelOrientation = LevelDataManager::LevelOrientation::Default;

        bool operator==(const Level&) const = default;
    };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static constexpr int kSingleColumns = 12;
    static constexpr int kSingleRows = 28;

    // Filled by the map decider with two entries.
    std::vector<Level> LevelsToCombine;
    Axis LevelMixAxis = Axis::Horizontal;
    LevelData _mixLevelData;
    std::vector<LevelData> _levelData;

    // The joined level; empty only when not even the fallback level can be read.
    std::optional<LevelData> Get_Mix_Level_Data();
    void Add_Level_Data();
    void Set_Row_Column();
    engine::Vector3 Get_New_Position_For_Mix(int indexInArray, const engine::Vector3& position) const;

    static engine::Vector3 Get_Vector(const VectorClass& vectorClass);
    static VectorClass Get_Class(const engine::Vector3& vector);

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game

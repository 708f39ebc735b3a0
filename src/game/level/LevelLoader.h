#pragma once
// Turns one level's data into the scene: floor, obstacles, the outer wall ring and (for a level
// joined from two maps) the seam walls, then the free cells and stop points that patrols walk
// between and the navigation mesh they walk on; in the game its population step then places the
// hero, the enemies with their guns and health bars, and the health kits. Its build routine
// clears the previous level first; its clear routine takes a level down again.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/routine/Routine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/MixLevelDataGenerate.h"

namespace game {

class EnemyVision;

class LevelLoader : public engine::SingletonComponent<LevelLoader> {
  public:
    enum class LevelType { Single = 0, Mix = 1 };

    struct ObstacleDataInVector3 {
        std::string name;
        engine::Vector3 position{0.0f};
        engine::Vector3 rotation{0.0f};
    };
    struct FloorDataInVector3 {
        std::string name;
        engine::Vector3 position{0.0f};
        engine::Vector3 scale{1.0f};
    };
    // The level in single precision, as the builder uses it.
    struct Converted_Data_Class {
        int row = 0;
        int column = 0;
        std::vector<ObstacleDataInVector3> obstacle;
        std::vector<FloorDataInVector3> floor;
        std::vector<engine::Vector3> stopPoints;
        std::vector<engine::Vector3> enemyPoints;
        std::vector<engine::Vector3> healthChestPoint;
        engine::Vector3 playerPoint{0.0f};
    };

    static constexpr const char* kSeamMidPath = "Prefab/Obstacle/WALL_V1_MID";
    static constexpr const char* kSeamSquarePath = "Prefab/Obstacle/WALL_V1_SQUARE";
    static constexpr const char* kSeamEndPath = "Prefab/Obstacle/WALL_V1_END";
    // The seam line of a mixed level has no floor of its own in either map.
    static constexpr const char* kSeamFloorName = "FLOOR_METAL";

    engine::Ref<engine::GameObject> outerWallTemplate;
    engine::Ref<engine::GameObject> outerCornerTemplate;
    engine::Ref<engine::GameObject> pathLineTemplate;
    engine::Ref<engine::NavMeshSurface> surfaces;
    engine::Ref<engine::GameObject> bulletImpactFog;
    engine::Ref<MixLevelDataGenerate> mixLevelGenerater;
    // One row of the enemy and health-kit table: the levels it covers ("1 - 10", spaces
    // allowed), the types its enemies are drawn from ("Enemy" + type number) and how many
    // enemies and kits it places. enemyWithShield is carried along and not used.
    struct Level_Wise_Props {
        std::string Level;
        int healthKit = 0;
        std::vector<std::string> enemies;
        int enemyCount = 0;
        int enemyWithShield = 0;
    };
    // The last level number the table serves; beyond it rows are made up at random.
    static constexpr int kLastTableLevel = 400;
    // Types the random rule draws from, both included.
    static constexpr int kRandomFirstType = 4;
    static constexpr int kRandomLastType = 10;

    std::vector<Level_Wise_Props> level_Wise_Data;
    // The step that places the enemies, the hero and the health kits on a built level (for a
    // level number), false when the data names something missing: the build stops there. The
    // game's loader has one, handed over by the fighters' side; tools that look at maps alone
    // have none and build the geometry only.
    std::function<bool(int levelNumber)> populate;

    // The row for a level number. Nothing when the table is empty or a range on the way to
    // the answer is not two whole numbers joined by "-": the build stops there.
    std::optional<Level_Wise_Props> Get_Enemy_Data_For_Level(int levelNumber) const;
    // Three to five different types of 4 ... 10, in random order.
    static std::vector<std::string> Add_EnemyType_Randomly();
    // A row's range as (first, last) level, or nothing when it does not read.
    static std::optional<std::pair<int, int>> Read_Level_Range(std::string_view range);

    // Free cell centres at floor height and the level's patrol stop points; refilled by each build.
    std::vector<engine::Vector3> BlankSpacePoint;
    std::vector<engine::Vector3> EnemyStopPoint;
    // The perception of every enemy in play: each adds itself when it starts and leaves when
    // switched off. Shots walk it to alert whoever hears them.
    std::vector<engine::Ref<EnemyVision>> EnemyVisions;
    LevelType CurrentLevelType = LevelType::Single;
    int SingleMapNumber = 1;
    LevelDataManager::LevelOrientation SingleMapOrientation = LevelDataManager::LevelOrientation::Default;
    Converted_Data_Class _levelData;
    LevelData _jsonData;
    engine::Ref<engine::GameObject> _outerWallContainer;
    engine::Ref<engine::GameObject> _obstacleContainer;
    engine::Ref<engine::GameObject> _floorContainer;
    // Filled by the population step; the clear routine takes them down with the geometry.
    engine::Ref<engine::GameObject> _enemyContainer;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::GameObject> _healthKitContainer;
    engine::Ref<engine::GameObject> _pathDrawer;
    Level_Wise_Props _levelWiseProps;
    // The player's unlocked guns that enemies may carry.
    std::vector<std::string> _gunsName;
    std::vector<engine::Vector3> _roomBox;
    bool _isClearLevel = false;

    // Decides the map for this level number, clears the previous level and builds the new one.
    void SetUp_Level(int levelNumber);
    engine::Routine Build_Level(int levelNumber);
    // The same build for the map already chosen (CurrentLevelType, SingleMapNumber and
    // SingleMapOrientation, or the generator's LevelsToCombine and LevelMixAxis); the level
    // number picks the population.
    engine::Routine Build_Chosen_Level(int levelNumber = 1);
    engine::Routine Clear_Level(std::function<void()> oncomplete);
    // True from the end of a build until the next build or clear starts.
    bool Is_Level_Ready() const { return _isLevelReady; }

    std::optional<LevelData> Get_Json_Data();
    void Convert_Data();
    static engine::Vector3 Get_Vector(const VectorClass& vectorClass);
    static engine::GameObject* Generate_New_Object(const std::string& name, engine::Transform* parent);

    void Set_Obstacle();
    void Set_Plane();
    void Set_Around_Wall();
    void Set_Seam_Floor();
    // Walls up the seam openings that lead nowhere (see the definition).
    void Close_Dead_Seam_Openings();
    void Middle_Line_For_Column(int row, int column);
    bool Middle_Line_For_Row(int column, bool reverse);
    void Fill_The_Room(const engine::Vector3& pos, bool forHorizontal);
    void Instantiate_Wall_V1_Mid(const engine::Vector3& pos, bool isHorizontal);
    void Instantiate_Wall_V1_Square(const engine::Vector3& pos);
    void Instantiate_Wall_V1_End(const engine::Vector3& pos, bool upOrLeft, bool isHorizontal);
    static bool Is_In_Room(const engine::Vector3& pos);
    static bool ContainsVector3(float x, float z, const std::vector<engine::Vector3>& roomBoxes);
    void Set_Blank_Space_Point();
    void Set_Stop_Points();
    void Clear_Fog();

    // The hero and its path line go; enemies and health kits stay until the next clear.
    void Clear_Path_And_Player();
    // The guns enemies may carry this level: the player's unlocked ones but the bow and laser.
    void Set_GunsList();
    // The player's unlocked guns, in the order of the stored gun list.
    static std::vector<std::string> Add_Gun();

    // A piece named by the data had no template: the build stops after the step that met it.
    bool Has_Missing_Piece() const { return _missingPiece; }

  private:
    engine::Routine Run_Build(bool decide, int levelNumber);
    engine::GameObject* Place_Piece(std::string_view path, const engine::Vector3& position, float yaw,
                                    engine::GameObject* container);
    engine::GameObject* Place_Copy(const engine::GameObject* original, std::string_view what,
                                   const engine::Vector3& position, const engine::Quaternion& rotation,
                                   engine::GameObject* container);
    static bool Surround_Below(const engine::Vector3& pos);
    // A cell whose centre stands on a wall or crate: not a free cell.
    static bool Cell_Blocked(float x, float z);
    void Close_Dead_Openings_Along(const engine::Vector3& first, const engine::Vector3& step,
                                   const engine::Vector3& across, int count);
    // The two halves of seam thinning: drop the 1st, 3rd, 5th ... point; drop the first half.
    static void Remove_Every_Other(std::vector<engine::Vector3>& points);
    static void Remove_First_Half(std::vector<engine::Vector3>& points);

    // "level_start" for the event log: the level, its map choice and what was placed.
    void Record_Level_Start(int levelNumber) const;

    bool _isLevelReady = false;
    bool _missingPiece = false;
};

}  // namespace game

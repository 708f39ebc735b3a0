// The enemy and health-kit table: its lookup, the random rows above the table, and whether
// the shipped table fits the shipped maps and enemy records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameContent.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelWiseTable.h"
#include "game/level/MapDecider.h"
#include "game/level/MixLevelDataGenerate.h"

namespace game {
namespace {

using Props = LevelLoader::Level_Wise_Props;

Props Row(std::string range, int enemyCount) {
    Props row;
    row.Level = std::move(range);
    row.enemyCount = enemyCount;
    return row;
}

class LevelWiseDataTest : public ::testing::Test {
  protected:
    LevelWiseDataTest() {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        loader = engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    }
    ~LevelWiseDataTest() override { engine::Resources::Unload(); }

    engine::Scene scene;
    LevelLoader* loader = nullptr;
};

TEST_F(LevelWiseDataTest, RangesReadWithSpacesAndUnmatchedLevelsGetTheFirstRow) {
    loader->level_Wise_Data = {Row(" 1 - 10 ", 2), Row("11-20", 4), Row("2 1 - 3 0", 6)};
    const struct {
        int level;
        int enemyCount;
    } cases[] = {{1, 2}, {10, 2}, {11, 4}, {20, 4}, {21, 6}, {30, 6}, {31, 2}, {400, 2}, {0, 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.level);
        const auto row = loader->Get_Enemy_Data_For_Level(test.level);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->enemyCount, test.enemyCount);
    }
}

TEST_F(LevelWiseDataTest, ABadRangeOnTheWayOrAnEmptyTableGivesNoRow) {
    for (const char* bad : {"5", "1-", "-3", "a-4", "1-4x", "1 4"}) {
        SCOPED_TRACE(bad);
        loader->level_Wise_Data = {Row("1-2", 2), Row(bad, 3), Row("3-10", 4)};
        EXPECT_FALSE(loader->Get_Enemy_Data_For_Level(7));
        // A row before the bad one still answers.
        EXPECT_TRUE(loader->Get_Enemy_Data_For_Level(2));
    }
    loader->level_Wise_Data.clear();
    EXPECT_FALSE(loader->Get_Enemy_Data_For_Level(3));
}

TEST_F(LevelWiseDataTest, LevelsAboveTheTableGetRandomRowsScaledByTheMapsJoined) {
    auto* generator = engine::GameObject::Create("Mix")->AddComponent<MixLevelDataGenerate>();
    generator->LevelsToCombine.resize(2);
    loader->mixLevelGenerater = generator;
    loader->level_Wise_Data = {Row("1-400", 99)};
    std::set<std::size_t> typeCounts;
    for (const auto type : {LevelLoader::LevelType::Single, LevelLoader::LevelType::Mix}) {
        loader->CurrentLevelType = type;
        const int maps = type == LevelLoader::LevelType::Mix ? 2 : 1;
        for (int draw = 0; draw < 200; ++draw) {
            const auto row = loader->Get_Enemy_Data_For_Level(401 + draw);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->enemyCount % maps, 0);
            EXPECT_GE(row->enemyCount, 4 * maps);
            EXPECT_LE(row->enemyCount, 6 * maps);
            EXPECT_EQ(row->healthKit % maps, 0);
            EXPECT_GE(row->healthKit, maps);
            EXPECT_LE(row->healthKit, 2 * maps);
            const std::set<std::string> distinct(row->enemies.begin(), row->enemies.end());
            EXPECT_EQ(distinct.size(), row->enemies.size());
            for (const std::string& name : row->enemies) {
                const int number = std::stoi(name.substr(5));
                EXPECT_EQ(name.substr(0, 5), "Enemy");
                EXPECT_GE(number, 4);
                EXPECT_LE(number, 10);
            }
            typeCounts.insert(row->enemies.size());
        }
    }
    EXPECT_EQ(typeCounts, (std::set<std::size_t>{3, 4, 5}));
}

// Every shipped row is read by a single map somewhere in its range, so none may ask for more
// enemies or kits than the smallest shipped map offers.
TEST_F(LevelWiseDataTest, ShippedTableCoversEveryLevelWithinTheSmallestMap) {
    loader->level_Wise_Data = LevelWiseTable::Load();
    ASSERT_FALSE(loader->level_Wise_Data.empty());
    std::size_t fewestEnemyPoints = std::numeric_limits<std::size_t>::max();
    std::size_t fewestHealthPoints = std::numeric_limits<std::size_t>::max();
    const int maps = MapDecider::Total_Map_Count() / 2;
    ASSERT_GT(maps, 0);
    for (int map = 1; map <= maps; ++map)
        for (const auto orientation :
             {LevelDataManager::LevelOrientation::Default, LevelDataManager::LevelOrientation::Reverse}) {
            const auto level = LevelDataManager::Get_Level(map, orientation);
            ASSERT_TRUE(level) << map;
            fewestEnemyPoints = std::min(fewestEnemyPoints, level->enemyPoints.size());
            fewestHealthPoints = std::min(fewestHealthPoints, level->healthChestPoint.size());
        }
    std::set<int> covered;
    int previousCount = 0;
    for (const Props& row : loader->level_Wise_Data) {
        SCOPED_TRACE(row.Level);
        const auto range = LevelLoader::Read_Level_Range(row.Level);
        ASSERT_TRUE(range);
        for (int level = range->first; level <= range->second; ++level)
            EXPECT_TRUE(covered.insert(level).second);
        EXPECT_GE(row.enemyCount, previousCount);
        previousCount = row.enemyCount;
        EXPECT_GT(row.enemyCount, 0);
        EXPECT_LE(static_cast<std::size_t>(row.enemyCount), fewestEnemyPoints);
        EXPECT_GT(row.healthKit, 0);
        EXPECT_LE(static_cast<std::size_t>(row.healthKit), fewestHealthPoints);
        EXPECT_FALSE(row.enemies.empty());
    }
    EXPECT_EQ(covered.size(), 400u);
    EXPECT_EQ(*covered.begin(), 1);
    EXPECT_EQ(*covered.rbegin(), 400);
    EXPECT_LE(loader->Get_Enemy_Data_For_Level(1)->enemyCount, 3);
}

// An enemy can only carry a gun the player owns, so every type the table uses must list one
// of the guns a new player starts with.
TEST_F(LevelWiseDataTest, EveryTypeUsedSharesAGunWithTheStartingGuns) {
    const std::filesystem::path records =
        std::filesystem::path(ZANDREL_TEST_ASSETS) / "ScriptableObjects/Enemy";
    if (!std::filesystem::exists(records)) GTEST_SKIP() << "no enemy records shipped yet";
    std::set<std::string> startingGuns;
    for (const GunProperties& gun : GameContent::Load().gunData)
        if (!gun.is_Lock) startingGuns.insert(gun.gunName);
    ASSERT_FALSE(startingGuns.empty());
    std::set<std::string> used;
    for (const Props& row : LevelWiseTable::Load())
        used.insert(row.enemies.begin(), row.enemies.end());
    for (const std::string& type : used) {
        SCOPED_TRACE(type);
        std::ifstream file(records / (type + ".json"));
        ASSERT_TRUE(file) << "no record";
        const auto record = nlohmann::json::parse(file);
        const auto guns = record.value("guns", std::vector<std::string>{});
        EXPECT_TRUE(std::any_of(guns.begin(), guns.end(),
                                [&](const std::string& gun) { return startingGuns.count(gun) > 0; }));
    }
}

}  // namespace
}  // namespace game

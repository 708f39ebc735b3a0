// The enemy and health-kit table: its lookup, the random rows above the table, and whether
// the shipped table fits the shipped maps and enemy records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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

// Sets just the range and the enemy count; the other fields keep their defaults, so the lookup
// tests tell rows apart by enemyCount alone.
Props Row(std::string range, int enemyCount) {
    Props row;
    row.Level = std::move(range);
    row.enemyCount = enemyCount;
    return row;
}

// Gives each test a loader whose table the test fills in itself. The scene is made current before
// the loader's object is created, and no frame is run: the tests call the loader directly.
class LevelWiseDataTest : public ::testing::Test {
  protected:
    LevelWiseDataTest() {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        loader = engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    }
    // A destructor body runs before the members are destroyed, so the resources are unloaded while
    // the scene still exists.
    ~LevelWiseDataTest() override { engine::Resources::Unload(); }

    engine::Scene scene;
    LevelLoader* loader = nullptr;
};

// "2 1 - 3 0" has to read as 21-30, so spaces are dropped even between digits. Levels 11 and 20
// both give 4, which shows that both ends belong to a range. Levels 31, 400 and 0 lie in no range
// and fall back to the first row's count of 2.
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

// Rows are tried in order, and a range that cannot be read ends the search without a result. Level
// 7 would fit "3-10", but the bad row stands before it. "1 4" is bad because it has no dash.
TEST_F(LevelWiseDataTest, ABadRangeOnTheWayOrAnEmptyTableGivesNoRow) {
    for (const char* bad : {"5", "1-", "-3", "a-4", "1-4x", "1 4"}) {
        SCOPED_TRACE(bad);
        loader->level_Wise_Data = {Row("1-2", 2), Row(bad, 3), Row("3-10", 4)};
        EXPECT_FALSE(loader->Get_Enemy_Data_For_Level(7));
        // A row before the bad one still answers.
        EXPECT_TRUE(loader->Get_Enemy_Data_For_Level(2));
    }
    // With no rows at all there is no first row to fall back on.
    loader->level_Wise_Data.clear();
    EXPECT_FALSE(loader->Get_Enemy_Data_For_Level(3));
}

// From level 401 on, a row is drawn with 4 to 6 enemies and 1 or 2 health kits for each map
// joined. A mix of two maps therefore has 8, 10 or 12 enemies and 2 or 4 kits.
TEST_F(LevelWiseDataTest, LevelsAboveTheTableGetRandomRowsScaledByTheMapsJoined) {
    auto* generator = engine::GameObject::Create("Mix")->AddComponent<MixLevelDataGenerate>();
    // The number of entries here is the factor that the Mix rows must carry.
    generator->LevelsToCombine.resize(2);
    loader->mixLevelGenerater = generator;
    // A count of 99 is far above the drawn range, so a fallback to this first row would break the
    // upper bound below.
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
            // The set drops repeats, so equal sizes mean that no enemy type was drawn twice for
            // one row.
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
    // Over the 400 draws each of the three list lengths must turn up, and no other length may.
    EXPECT_EQ(typeCounts, (std::set<std::size_t>{3, 4, 5}));
}

// What one level number plays with the shipped maps: the row it reads, whether it joins two
// maps, and the points those maps offer.
struct ShippedLevel {
    Props row;
    bool mixed = false;
    // Both point counts are sums over the maps played, so a mixed level offers the points of its
    // two maps together.
    std::size_t enemyPoints = 0;
    std::size_t healthPoints = 0;
};

// Pairs levels 1 to 400 with their maps and rows, entry i holding level i + 1. One map or row that
// cannot be found makes the whole result empty, which the caller notices through its check for 400
// entries.
std::vector<ShippedLevel> Shipped_Levels(LevelLoader& loader) {
    std::vector<ShippedLevel> levels;
    const int total = MapDecider::Total_Map_Count();
    for (int level = 1; level <= 400; ++level) {
        const MapChoice choice = MapDecider::Choose_Map(level, total);
        ShippedLevel shipped;
        shipped.mixed = choice.type == LevelLoader::LevelType::Mix;
        std::vector<std::pair<int, LevelDataManager::LevelOrientation>> maps;
        if (shipped.mixed)
            for (const auto& map : choice.levels)
                maps.emplace_back(map.levelNumber, map.levelOrientation);
        else
            maps.emplace_back(choice.singleMapNumber, choice.singleOrientation);
        for (const auto& [number, orientation] : maps) {
            const auto data = LevelDataManager::Get_Level(number, orientation);
            if (!data) return {};
            shipped.enemyPoints += data->enemyPoints.size();
            shipped.healthPoints += data->healthChestPoint.size();
        }
        const auto row = loader.Get_Enemy_Data_For_Level(level);
        if (!row) return {};
        shipped.row = *row;
        levels.push_back(std::move(shipped));
    }
    return levels;
}

// Compares the numbers behind the five-letter prefix, not the names: Enemy2 and Enemy10 give 10,
// though as text Enemy10 sorts first. A row without enemies gives 0.
int Strongest(const Props& row) {
    int strongest = 0;
    for (const std::string& type : row.enemies)
        strongest = std::max(strongest, std::stoi(type.substr(5)));
    return strongest;
}

// The shipped table against the shipped maps, level by level: every level is covered once and
// fits the map it plays, the first levels are small, the rise has no step, a mixed level is as
// crowded as the single level before it, and every enemy type is met before the random levels.
TEST_F(LevelWiseDataTest, ShippedTableRisesWithoutAStepAndFitsEveryLevelsMap) {
    loader->level_Wise_Data = LevelWiseTable::Load();
    ASSERT_FALSE(loader->level_Wise_Data.empty());
    std::set<int> covered;
    for (const Props& row : loader->level_Wise_Data) {
        const auto range = LevelLoader::Read_Level_Range(row.Level);
        ASSERT_TRUE(range) << row.Level;
        // insert reports false for a level already taken, so rows 1-10 and 10-20 would fail at
        // level 10.
        for (int level = range->first; level <= range->second; ++level)
            EXPECT_TRUE(covered.insert(level).second) << level;
    }
    // Equality catches a gap as well as a level beyond 400. A gap would otherwise go unnoticed in
    // play, since the lookup answers it with the first row.
    EXPECT_EQ(covered, [] {
        std::set<int> all;
        for (int level = 1; level <= 400; ++level)
            all.insert(level);
        return all;
    }());

    const std::vector<ShippedLevel> levels = Shipped_Levels(*loader);
    ASSERT_EQ(levels.size(), 400u);
    // Points into levels, which must not grow or be reassigned while the loop runs.
    const ShippedLevel* lastSingle = nullptr;
    std::set<int> met;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const ShippedLevel& shipped = levels[i];
        const Props& row = shipped.row;
        SCOPED_TRACE(level);
        EXPECT_GT(row.enemyCount, 0);
        EXPECT_LE(static_cast<std::size_t>(row.enemyCount), shipped.enemyPoints);
        EXPECT_GT(row.healthKit, 0);
        EXPECT_LE(static_cast<std::size_t>(row.healthKit), shipped.healthPoints);
        ASSERT_FALSE(row.enemies.empty());
        for (const std::string& type : row.enemies)
            met.insert(std::stoi(type.substr(5)));
        if (level <= 10) {
            EXPECT_LE(row.enemyCount, 2);
        }
        // A mixed level needs at least one and a half times the enemies of the last single level,
        // written as 2 against 3 to stay in integers: after 5 enemies, 8 pass (16 against 15) and
        // 7 do not (14 against 15).
        if (shipped.mixed) {
            ASSERT_TRUE(lastSingle);
            // Twice the floor: not half as many enemies for the room they have.
            EXPECT_GE(row.enemyCount * 2, lastSingle->row.enemyCount * 3);
            // Leaves lastSingle alone, so the next single level is measured against a single level
            // and not against the larger count of a mix.
            continue;
        }
        // From one single level to the next, the enemy count and the strongest type may each stay
        // the same or go up by one, but never drop. The first single level has nothing to be
        // compared with.
        if (lastSingle) {
            EXPECT_GE(row.enemyCount, lastSingle->row.enemyCount);
            EXPECT_LE(row.enemyCount, lastSingle->row.enemyCount + 1);
            EXPECT_GE(Strongest(row), Strongest(lastSingle->row));
            EXPECT_LE(Strongest(row), Strongest(lastSingle->row) + 1);
        }
        lastSingle = &shipped;
    }
    // Ten different type numbers, the highest being 10, must have appeared somewhere in levels 1
    // to 400.
    EXPECT_EQ(met.size(), 10u);
    EXPECT_EQ(*met.rbegin(), 10);
}

// Enemies carry only guns the player owns (a type with none borrows the player's first): each
// type joins the table no sooner than a gun of its own can be unlocked.
TEST_F(LevelWiseDataTest, EveryTypeJoinsOnceAGunOfItsOwnCanBeUnlocked) {
    const std::filesystem::path records =
        std::filesystem::path(ZANDREL_TEST_ASSETS) / "ScriptableObjects/Enemy";
    if (!std::filesystem::exists(records)) GTEST_SKIP() << "no enemy records shipped yet";
    std::map<std::string, int> unlockLevel;
    for (const GunInventoryItem& gun : GameContent::Load().allGunData)
        unlockLevel[gun.itemName] = gun.unlockLevel;
    loader->level_Wise_Data = LevelWiseTable::Load();
    std::map<std::string, int> firstMet;
    // Walking downwards lets each lower level overwrite the higher one, so a type found at 40 and
    // at 12 ends up with 12, its first appearance.
    for (int level = 400; level >= 1; --level) {
        const auto row = loader->Get_Enemy_Data_For_Level(level);
        ASSERT_TRUE(row);
        for (const std::string& type : row->enemies)
            firstMet[type] = level;
    }
    for (const auto& [type, level] : firstMet) {
        SCOPED_TRACE(type);
        std::ifstream file(records / (type + ".json"));
        ASSERT_TRUE(file) << "no record";
        // A record without a "guns" entry yields an empty list, for which any_of is false, so such
        // a type fails the check.
        const auto guns = nlohmann::json::parse(file).value("guns", std::vector<std::string>{});
        EXPECT_TRUE(std::any_of(guns.begin(), guns.end(),
                                [&](const std::string& gun) {
                                    // The contains test must come first, because at throws for a
                                    // gun name that the game content does not list. One gun is
                                    // enough, and an unlock at the very level where the type first
                                    // appears still counts.
                                    return unlockLevel.contains(gun) && unlockLevel.at(gun) <= level;
                                }))
            << "met at level " << level;
    }
}

}  // namespace
}  // namespace game

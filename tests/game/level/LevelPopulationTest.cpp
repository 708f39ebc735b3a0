// The level build and clear on the real game scene: what a built level holds (hero, enemies
// with their records, guns and bars, health kits, the counters), the order the clear takes it
// down in, which template an enemy type gets, and which guns enemies may carry.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "LevelSceneFixture.h"
#include "SetProgress.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/GunController.h"
#include "game/combat/LevelPopulation.h"
#include "game/combat/PlayerController.h"
#include "game/combat/RobotVehicleSpriteControll.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/level/CurvedLineRenderer.h"
#include "game/level/LevelLoader.h"
#include "game/level/MapDecider.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

class LevelPopulationTest : public GameSceneFixture {
  protected:
    LevelPopulationTest()
        : eventsPath(::testing::TempDir() + "level-events-" + std::to_string(::getpid()) + ".jsonl") {
        Build();
        runner.Frames(1);
        loader = LevelLoader::Inst();
        manager = GameManager::Inst();
    }
    ~LevelPopulationTest() override {
        EventLog::Close();
        std::remove(eventsPath.c_str());
    }

    // The stored gun list with exactly these guns unlocked.
    static void Unlock_Only(const std::set<std::string>& guns) {
        for (GunProperties& gun : GDM::Inst()->gunData)
            gun.is_Lock = guns.count(gun.gunName) == 0;
    }
    bool Build_At(int level) {
        SetProgress(&GameData::currentLevelNumber, level);
        loader->SetUp_Level(level);
        return runner.RunUntil([this] { return loader->Is_Level_Ready(); }, 1200);
    }
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(eventsPath);
        for (std::string line; std::getline(in, line);)
            if (const auto event = nlohmann::json::parse(line); event.value("event", "") == name)
                found.push_back(event);
        return found;
    }
    std::vector<engine::GameObject*> Children(const engine::Ref<engine::GameObject>& container) const {
        std::vector<engine::GameObject*> children;
        if (container)
            for (engine::Transform* child : container->transform()->children())
                children.push_back(child->gameObject());
        return children;
    }

    std::string eventsPath;
    LevelLoader* loader = nullptr;
    GameManager* manager = nullptr;
};

// Level 45 reads the row "41 - 50": 4 enemies of types 1 to 3, one health kit. Without the
// template's gun (P1) unlocked every enemy carries another gun (type 1 has only P1 and borrows).
TEST_F(LevelPopulationTest, BuildClearsFirstThenPlacesTheHeroTheArmedEnemiesAndTheKits) {
    Unlock_Only({"P2", "SMG1", "Bow", "Laser"});
    ASSERT_TRUE(EventLog::Open(eventsPath));
    manager->KilledEnemy = 3;
    manager->loadingScreen->SetActive(false);
    SetProgress(&GameData::currentLevelNumber, 45);
    loader->SetUp_Level(45);
    // The build waits for its clear before it reads the level.
    EXPECT_TRUE(manager->loadingScreen->activeSelf());
    EXPECT_FALSE(loader->_isClearLevel);
    EXPECT_FALSE(loader->_floorContainer);
    ASSERT_TRUE(runner.RunUntil([this] { return loader->Is_Level_Ready(); }, 1200));
    EventLog::Close();

    EXPECT_EQ(loader->_gunsName, (std::vector<std::string>{"P2", "SMG1"}));
    // What the table asks of level 45, on a map with room for it.
    const auto row = loader->Get_Enemy_Data_For_Level(45);
    ASSERT_TRUE(row);
    const auto count = static_cast<std::size_t>(row->enemyCount);
    const auto kitCount = static_cast<std::size_t>(row->healthKit);
    ASSERT_LE(count, loader->_levelData.enemyPoints.size());
    const std::set<std::string> types(row->enemies.begin(), row->enemies.end());
    const std::vector<engine::GameObject*> enemies = Children(loader->_enemyContainer);
    ASSERT_EQ(enemies.size(), count);
    EXPECT_EQ(manager->TotalEnemy, row->enemyCount);
    EXPECT_EQ(manager->KilledEnemy, 0);
    std::set<std::ptrdiff_t> spots;
    for (engine::GameObject* object : enemies) {
        SCOPED_TRACE(object->name);
        const Enemy* enemy = object->GetComponent<Enemy>();
        const GunController* gun = object->GetComponent<GunController>();
        ASSERT_TRUE(enemy && gun);
        ASSERT_TRUE(enemy->enemyInfo);
        EXPECT_TRUE(types.count(enemy->enemyInfo->name)) << enemy->enemyInfo->name;
        EXPECT_TRUE(enemy->healthBar);
        const std::string& carried = gun->gunInventoryItem.itemName;
        EXPECT_TRUE(std::set<std::string>({"P2", "SMG1"}).count(carried)) << carried;
        // The gun woke with its own upgrade record, not the one of the template's gun.
        EXPECT_EQ(gun->gunProperties.gunName, carried);
        // Each stands on its own enemy point (a few steps into its patrol by now).
        const engine::Vector3 at = object->transform()->position();
        const auto& points = loader->_levelData.enemyPoints;
        const auto nearest =
            std::min_element(points.begin(), points.end(), [&at](const auto& a, const auto& b) {
                return engine::math::Distance(engine::math::Horizontal(a), engine::math::Horizontal(at)) <
                       engine::math::Distance(engine::math::Horizontal(b), engine::math::Horizontal(at));
            });
        ASSERT_NE(nearest, points.end());
        EXPECT_LT(engine::math::Distance(engine::math::Horizontal(*nearest), engine::math::Horizontal(at)),
                  1.5f);
        spots.insert(nearest - points.begin());
    }
    EXPECT_EQ(spots.size(), enemies.size());

    ASSERT_TRUE(loader->_player);
    const PlayerController* hero = loader->_player->GetComponent<PlayerController>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->HealthBar);
    EXPECT_FLOAT_EQ(loader->_player->transform()->position().x, loader->_levelData.playerPoint.x);
    EXPECT_FLOAT_EQ(loader->_player->transform()->position().z, loader->_levelData.playerPoint.z);
    ASSERT_TRUE(loader->_pathDrawer);
    EXPECT_EQ(loader->_pathDrawer->GetComponent<CurvedLineRenderer>()->agent.Get(),
              loader->_player->GetComponent<engine::NavMeshAgent>());
    const auto& targets = engine::Camera::main()->GetComponent<engine::CameraFollow>()->CameraTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front().target.Get(), loader->_player->transform());

    const std::vector<engine::GameObject*> kits = Children(loader->_healthKitContainer);
    ASSERT_EQ(kits.size(), kitCount);
    EXPECT_FLOAT_EQ(kits.front()->transform()->position().y, 0.3f);

    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front()["level"], 45);
    EXPECT_EQ(starts.front()["enemies"], row->enemyCount);
    EXPECT_EQ(starts.front()["healthKits"], row->healthKit);

    // A dead hero leaves with its path line; the rest of the level stays until the next clear.
    loader->Clear_Path_And_Player();
    runner.Frames(1);
    EXPECT_FALSE(loader->_player);
    EXPECT_FALSE(loader->_pathDrawer);
    EXPECT_EQ(Children(loader->_enemyContainer).size(), count);
    EXPECT_EQ(Children(loader->_healthKitContainer).size(), kitCount);
}

// The clear goes outer wall, floor, obstacles, enemies and path line, hero and kits; it
// reports itself clear after the last of them and calls back half a second later, whether
// or not a level was built.
TEST_F(LevelPopulationTest, ClearTakesTheLevelDownInOrderAndCallsBackHalfASecondLater) {
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built ? "after a build" : "nothing built yet");
        if (built) {
            ASSERT_TRUE(Build_At(3));
        }
        int calls = 0;
        loader->StartCoroutine(loader->Clear_Level([&calls] { ++calls; }));
        EXPECT_FALSE(loader->_isClearLevel);
        const auto standing = [this] {
            return std::vector<bool>{bool(loader->_outerWallContainer), bool(loader->_floorContainer),
                                     bool(loader->_obstacleContainer),
                                     loader->_enemyContainer || loader->_pathDrawer,
                                     loader->_player || loader->_healthKitContainer};
        };
        for (int frame = 0; !loader->_isClearLevel; ++frame) {
            const std::vector<bool> up = standing();
            // Whatever is gone went before everything still standing.
            EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
            ASSERT_LT(frame, 60);
            runner.Frames(1);
        }
        EXPECT_EQ(standing(), std::vector<bool>(5, false));
        const double clearAt = scene.clock().time;
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(runner.RunUntil([&calls] { return calls > 0; }, 120));
        EXPECT_GE(scene.clock().time - clearAt, 0.5 - 1e-6);
        runner.Frames(60);
        EXPECT_EQ(calls, 1);
    }
}

// The first level on a single map, the first joined from two, and the first two beyond the
// table: the start line names the map as the loader got it and counts what was placed.
TEST_F(LevelPopulationTest, LevelStartNamesTheMapChoiceAndWhatWasPlaced) {
    const int maps = MapDecider::Total_Map_Count();
    const auto first = [maps](LevelLoader::LevelType type) {
        int level = 1;
        while (level < LevelLoader::kLastTableLevel && MapDecider::Choose_Map(level, maps).type != type)
            ++level;
        return level;
    };
    const int levels[] = {first(LevelLoader::LevelType::Single), first(LevelLoader::LevelType::Mix),
                          LevelLoader::kLastTableLevel + 1, LevelLoader::kLastTableLevel + 2};
    for (const int level : levels) {
        const LevelLoader::LevelType type = MapDecider::Choose_Map(level, maps).type;
        SCOPED_TRACE(level);
        ASSERT_TRUE(EventLog::Open(eventsPath));
        ASSERT_TRUE(Build_At(level));
        EventLog::Close();
        const auto starts = Events("level_start");
        ASSERT_EQ(starts.size(), 1u);
        const nlohmann::json& start = starts.front();
        EXPECT_EQ(start["level"], level);
        EXPECT_EQ(start["enemies"], manager->TotalEnemy);
        EXPECT_EQ(start["enemies"], Children(loader->_enemyContainer).size());
        EXPECT_EQ(start["healthKits"], Children(loader->_healthKitContainer).size());
        EXPECT_EQ(start["enemies"], loader->_levelWiseProps.enemyCount);
        if (level > LevelLoader::kLastTableLevel) {
            const int joined = type == LevelLoader::LevelType::Mix ? 2 : 1;
            EXPECT_GE(manager->TotalEnemy, 4 * joined);
            EXPECT_LE(manager->TotalEnemy, 6 * joined);
        }
        if (type == LevelLoader::LevelType::Single) {
            EXPECT_EQ(start["levelType"], "Single");
            EXPECT_EQ(start["map"], loader->SingleMapNumber);
            EXPECT_EQ(start["orientation"],
                      std::string(LevelDataManager::OrientationName(loader->SingleMapOrientation)));
        } else {
            const MixLevelDataGenerate& mix = *loader->mixLevelGenerater;
            EXPECT_EQ(start["levelType"], "Mixed");
            ASSERT_EQ(start["maps"].size(), mix.LevelsToCombine.size());
            for (std::size_t i = 0; i < mix.LevelsToCombine.size(); ++i)
                EXPECT_EQ(start["maps"][i]["map"], mix.LevelsToCombine[i].levelNumber);
            EXPECT_EQ(start["axis"],
                      mix.LevelMixAxis == MixLevelDataGenerate::Axis::Horizontal ? "Horizontal" : "Vertical");
        }
    }
}

TEST_F(LevelPopulationTest, EnemyGunsAreThePlayersUnlockedGunsButTheBowAndLaser) {
    struct Case {
        std::set<std::string> unlocked;
        std::vector<std::string> recordGuns;
        std::vector<std::string> keptInRecord;
        std::string onlyChoice;  // empty: any kept gun
    };
    const Case cases[] = {
        {{"P1", "P2", "Bow", "Laser"}, {"Laser", "P2", "SG1", "Bow", "P1"}, {"P2", "P1"}, ""},
        {{"P1", "SMG1"}, {"SMG1", "SG1"}, {"SMG1"}, "SMG1"},
        // A type the player has no gun for keeps its record and borrows the first gun enemies may use.
        {{"Bow", "SMG1", "P1"}, {"SG2", "SN2"}, {"SG2", "SN2"}, "P1"},
        {{"Bow", "Laser"}, {"SG2"}, {"SG2"}, EnemyTemplates::kDefaultGun},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recordGuns.front() + " with " + std::to_string(test.unlocked.size()) + " unlocked");
        Unlock_Only(test.unlocked);
        loader->Set_GunsList();
        for (const std::string& name : loader->_gunsName) {
            EXPECT_TRUE(test.unlocked.count(name));
            EXPECT_NE(name, "Bow");
            EXPECT_NE(name, "Laser");
        }
        std::set<std::string> chosen;
        EnemyInfo record;
        record.guns = test.recordGuns;
        LevelPopulation* population = loader->GetComponent<LevelPopulation>();
        ASSERT_TRUE(population);
        for (int draw = 0; draw < 40; ++draw)
            chosen.insert(population->Select_Gun_For_Enemy(record));
        EXPECT_EQ(record.guns, test.keptInRecord);
        if (test.onlyChoice.empty())
            EXPECT_EQ(chosen, std::set<std::string>(test.keptInRecord.begin(), test.keptInRecord.end()));
        else
            EXPECT_EQ(chosen, std::set<std::string>{test.onlyChoice});
    }
}

class EnemyTemplateChoiceTest : public testing::LevelSceneFixture {
  protected:
    EnemyTemplateChoiceTest() { EnemyTemplates::RegisterAll(); }
    // The look a template stands for: its path's last part, or the vehicle model it is set to.
    static std::string Look(engine::GameObject* prototype) {
        if (prototype == engine::Resources::Load(EnemyTemplates::kGuardianPath)) return "Guardian";
        if (prototype == engine::Resources::Load(EnemyTemplates::kReRizezPath)) return "Re-Rizez";
        if (prototype == engine::Resources::Load(EnemyTemplates::kHydraPath)) return "Hydra";
        if (prototype == engine::Resources::Load(EnemyTemplates::kRobotVehiclePath))
            return prototype->GetComponentInChildren<RobotVehicleSpriteControll>(true)->robotVehicleName;
        return "?";
    }
};

TEST_F(EnemyTemplateChoiceTest, TemplateFollowsTheLevelNumberAndTheTypeNumber) {
    using Looks = std::set<std::string>;
    const struct {
        int level;
        int type;
        Looks looks;
    } cases[] = {
        {1, 1, {"Guardian"}},
        {250, 3, {"Guardian"}},
        {250, 4, {"RobotVehicle1", "Re-Rizez"}},
        {250, 6, {"RobotVehicle1", "Re-Rizez"}},
        {250, 7, {"RobotVehicle2", "Hydra"}},
        {250, 10, {"RobotVehicle2", "Hydra"}},
        {251, 3, {"Guardian", "Re-Rizez", "RobotVehicle1"}},
        {251, 7, {"Guardian", "Re-Rizez", "RobotVehicle1"}},
        {251, 8, {"RobotVehicle2", "Hydra"}},
        {900, 10, {"RobotVehicle2", "Hydra"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << test.level << ", type " << test.type);
        Looks seen;
        for (int draw = 0; draw < 80; ++draw)
            seen.insert(Look(LevelPopulation::Get_Enemy(test.type, test.level)));
        EXPECT_EQ(seen, test.looks);
    }
}

}  // namespace
}  // namespace game

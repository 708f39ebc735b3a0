/*
 * Puts the enemies, the hero and the health kits onto a level whose map points the loader already
 * holds. Set_Player_And_Enemy_And_HealthKit stores the level's row in the loader and the level
 * number in this component, then runs the three placing steps until one fails. The steps take
 * their points from the loader's level data and their counts from that stored row, so the row has
 * to be in place before they run. The containers, the hero and the path line are written back into
 * the loader. A missing template or record ends a step with false and leaves standing what it had
 * placed by then.
 */
#include "game/combat/LevelPopulation.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/combat/BillboardHealthBar.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/GunController.h"
#include "game/combat/PickupTemplates.h"
#include "game/combat/PlayerController.h"
#include "game/combat/RobotVehicleSpriteControll.h"
#include "game/combat/TuningRecords.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEvents.h"
#include "game/level/CurvedLineRenderer.h"

namespace game {
namespace {

using engine::Vector3;

// A template by resource path; nullptr and a log line when nothing is registered there.
engine::GameObject* Template(std::string_view path) {
    if (engine::Resources::HasTemplate(path)) return engine::Resources::Load(path);
    engine::Log::Error("level build stopped: no template ", path);
    return nullptr;
}

// The type number of "Enemy<k>".
std::optional<int> Enemy_Type_Number(std::string_view type) {
    constexpr std::string_view prefix = "Enemy";
    if (!type.starts_with(prefix)) return std::nullopt;
    type.remove_prefix(prefix.size());
    int number = 0;
    // The parse has to consume the whole rest of the name: "Enemy12" gives 12, while "Enemy12b"
    // stops at the b and gives nothing. A bare "Enemy" and a number too large for an int give
    // nothing as well.
    const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), number);
    if (type.empty() || error != std::errc() || end != type.data() + type.size()) return std::nullopt;
    return number;
}

// How many of the map's points a row may use: a row asking for more than the map offers
// gets every point once.
std::size_t Points_To_Use(int wanted, std::size_t offered, const char* what) {
    // A negative count becomes zero before the cast. Cast directly, -1 would turn into a huge
    // unsigned number and the row would get every point on the map.
    const std::size_t count = static_cast<std::size_t>(std::max(wanted, 0));
    if (count <= offered) return count;
    engine::Log::Warning("the level asks for ", count, " ", what, " but its map has ", offered, " points");
    return offered;
}

// Counts direct children; a container that is not there counts as zero.
int Children(const engine::Ref<engine::GameObject>& container) {
    return container ? static_cast<int>(container->transform()->childCount()) : 0;
}

}  // namespace

// The row is looked up before anything changes, so a level without one leaves the stored row, the
// level number and the scene as they were.
bool LevelPopulation::Set_Player_And_Enemy_And_HealthKit(int levelNumber) {
    LevelLoader& level = *loader;
    const auto props = level.Get_Enemy_Data_For_Level(levelNumber);
    if (!props) return false;
    level._levelWiseProps = *props;
    _levelNumber = levelNumber;
    // The && chain stops at the first failure: when the enemies cannot be placed, neither the hero
    // nor the kits are tried.
    return Set_Enemy() && Set_Player() && Set_Health_Kit();
}

// Makes an unparented copy of the bar at the character's position and ties the two through the
// billboard's target. The bar argument is an output: it receives the billboard's sprite, and it
// keeps its old value when there is no template or the copy has no BillboardHealthBar. Both
// callers ignore the returned copy and rely on that output.
engine::GameObject* LevelPopulation::Place_Health_Bar(const engine::Ref<engine::GameObject>& original,
                                                      engine::GameObject* character,
                                                      engine::Ref<engine::SpriteRenderer>& bar) {
    const engine::GameObject* prototype = original.Get();
    if (!prototype) return nullptr;
    engine::GameObject* copy =
        engine::Instantiate(prototype, character->transform()->position(), engine::math::Identity());
    if (auto* billboard = copy->GetComponent<BillboardHealthBar>()) {
        billboard->target = character->transform();
        bar = billboard->healthBar;
    }
    return copy;
}

// Creates the container, has Place_Enemies fill it while it is switched off, and touches the
// counters only when every enemy was placed.
bool LevelPopulation::Set_Enemy() {
    LevelLoader& level = *loader;
    engine::GameObject* container = LevelLoader::Generate_New_Object("Enemy", level.transform());
    level._enemyContainer = container;
    // The enemies wake when the container is switched on, each with its record and gun in
    // place: a gun reads its upgrade record when it wakes.
    container->SetActive(false);
    const bool placed = Place_Enemies(container);
    // Switched on before the result is tested, so after a failure the enemies placed so far are
    // not left inside an inactive container.
    container->SetActive(true);
    if (!placed) return false;
    if (GameManager* manager = GameManager::Inst()) {
        manager->KilledEnemy = 0;
        // What stands in the level, so that killing them all always wins it.
        manager->TotalEnemy = Children(level._enemyContainer);
    }
    // Announced after the counters are set, so that a listener reads the new totals.
    LevelEvents::Announce({LevelEvents::Kind::EnemiesPlaced});
    return true;
}

// Draws a type for each enemy, finds its template, record and gun, and only then makes the copy. A
// failure returns from the middle of the loop, and the enemies of earlier rounds stay in the
// container.
bool LevelPopulation::Place_Enemies(engine::GameObject* container) {
    LevelLoader& level = *loader;
    const std::vector<Vector3>& points = level._levelData.enemyPoints;
    // Serves as a list of point indices: enemy i stands on points[order[i]]. It must therefore
    // hold at least count entries below points.size(), and they must differ if no two enemies are
    // to share a point.
    const std::vector<int> order = GameManager::GenerateRandomNumberList(0, static_cast<int>(points.size()));
    const std::vector<std::string>& types = level._levelWiseProps.enemies;
    const std::size_t count = Points_To_Use(level._levelWiseProps.enemyCount, points.size(), "enemies");
    // An empty type list is an error only when enemies are wanted. The test also keeps the draw
    // below from indexing an empty list.
    if (count > 0 && types.empty()) {
        engine::Log::Error("level build stopped: the level's row names no enemy type");
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The type is drawn anew for each enemy, so a level may repeat one type and leave out
        // another that its row names.
        const std::string& type =
            types[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(types.size())))];
        const auto k = Enemy_Type_Number(type);
        if (!k) {
            engine::Log::Error("level build stopped: enemy type \"", type, "\" is not Enemy and a number");
            return false;
        }
        // The template may be the shared robot vehicle, already named for this enemy. The copy has
        // to be made before the next Get_Enemy call, which may rename it.
        engine::GameObject* prototype = Get_Enemy(*k, _levelNumber);
        const std::shared_ptr<EnemyInfo> info = EnemyInfo::Load(*k);
        if (!prototype || !info) return false;
        // The gun record is looked up before the enemy is placed: an enemy never stands unarmed.
        const std::string gunName = Select_Gun_For_Enemy(*info);
        const auto gun = TuningRecords::Gun(gunName);
        if (!gun) {
            engine::Log::Error("level build stopped: no gun record ", gunName);
            return false;
        }
        engine::GameObject* copy = engine::Instantiate(prototype, points[static_cast<std::size_t>(order[i])],
                                                       engine::math::Identity(), container->transform());
        // The copy is still inactive under its container, so the gun item and the record set here
        // are there when it wakes.
        if (auto* controller = copy->GetComponent<GunController>()) controller->gunInventoryItem = gun->item;
        if (auto* enemy = copy->GetComponent<Enemy>()) {
            enemy->enemyInfo = info;
            Place_Health_Bar(enemyHealthBarTemplate, copy, enemy->healthBar);
        }
    }
    return true;
}

// Only a missing hero template fails this step. The agent, the path line, the camera and the
// health bar are each skipped when absent, and the hero still stands in the level.
bool LevelPopulation::Set_Player() {
    LevelLoader& level = *loader;
    engine::GameObject* prototype = Template(CombatTemplates::kPlayerPath);
    if (!prototype) return false;
    const Vector3 start = level._levelData.playerPoint;
    engine::GameObject* hero =
        engine::Instantiate(prototype, start, engine::math::Identity(), level.transform());
    level._player = hero;
    auto* agent = hero->GetComponent<engine::NavMeshAgent>();
    if (agent) agent->Warp(start);

    if (const engine::GameObject* line = level.pathLineTemplate.Get()) {
        // The line is created without a parent, so the loader's _pathDrawer is the reference this
        // step leaves for taking it down later.
        engine::GameObject* drawer = engine::Instantiate(line, Vector3(0.0f), engine::math::Identity());
        level._pathDrawer = drawer;
        if (auto* curve = drawer->GetComponent<CurvedLineRenderer>()) curve->agent = agent;
    }
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follow = camera->GetComponent<engine::CameraFollow>()) {
            // Earlier targets are dropped first; otherwise the camera would go on counting them
            // beside the new hero.
            follow->RemoveAllCameraTargets();
            follow->AddCameraTarget(hero->transform(), 1.0f, 1.0f, 0.0f, engine::Vector2(0.0f));
        }
    if (auto* player = hero->GetComponent<PlayerController>())
        Place_Health_Bar(playerHealthBarTemplate, hero, player->HealthBar);
    return true;
}

bool LevelPopulation::Set_Health_Kit() {
    LevelLoader& level = *loader;
    engine::GameObject* container = LevelLoader::Generate_New_Object("HealthKit", level.transform());
    level._healthKitContainer = container;
    const std::vector<Vector3>& points = level._levelData.healthChestPoint;
    const std::vector<int> order = GameManager::GenerateRandomNumberList(0, static_cast<int>(points.size()));
    const std::size_t count = Points_To_Use(level._levelWiseProps.healthKit, points.size(), "health kits");
    // Returns before the template is looked up, so a level without kits succeeds even when the kit
    // template is missing. Its container exists all the same, just empty.
    if (count == 0) return true;
    engine::GameObject* prototype = Template(PickupTemplates::kHealthKitPath);
    if (!prototype) return false;
    // The kit lies flat just above the floor.
    const engine::Quaternion flat = engine::math::Euler(90.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& point = points[static_cast<std::size_t>(order[i])];
        // Only x and z come from the map point; the height is fixed at 0.3 whatever the point's
        // own y.
        engine::Instantiate(prototype, {point.x, 0.3f, point.z}, flat, container->transform());
    }
    return true;
}

// Up to level 250 the type decides the group: below 4 the guardian, 4 to 6 vehicle 1 or ReRizez,
// from 7 on vehicle 2 or Hydra. Above 250 every type below 8 shares one three-way draw. Type 5 is
// thus vehicle 1 or ReRizez at level 100, but may also be a guardian at level 300, and type 7
// changes group between levels 250 and 251.
engine::GameObject* LevelPopulation::Get_Enemy(int enemyTypeNumber, int levelNumber) {
    const int k = enemyTypeNumber;
    const bool either = engine::Random::Range(0, 2) == 0;
    if (levelNumber <= 250) {
        if (k < 4) return Template(EnemyTemplates::kGuardianPath);
        if (k < 7) return either ? Get_RobotVehicle(1) : Template(EnemyTemplates::kReRizezPath);
        return either ? Get_RobotVehicle(2) : Template(EnemyTemplates::kHydraPath);
    }
    if (k >= 8) return either ? Get_RobotVehicle(2) : Template(EnemyTemplates::kHydraPath);
    switch (engine::Random::Range(0, 3)) {
        case 0:
            return Template(EnemyTemplates::kGuardianPath);
        case 1:
            return Template(EnemyTemplates::kReRizezPath);
        default:
            return Get_RobotVehicle(1);
    }
}

// Returns the shared template itself, not a copy. Asking for vehicle 1 and then vehicle 2 gives
// the same pointer twice, now named "RobotVehicle2", so each result must be instantiated before
// the next call.
engine::GameObject* LevelPopulation::Get_RobotVehicle(int vehicleNumber) {
    engine::GameObject* vehicle = Template(EnemyTemplates::kRobotVehiclePath);
    if (!vehicle) return nullptr;
    // Both models share the template, so the model is named on it before every copy.
    if (auto* looks = vehicle->GetComponentInChildren<RobotVehicleSpriteControll>(true))
        looks->robotVehicleName = "RobotVehicle" + std::to_string(vehicleNumber);
    return vehicle;
}

// Filters the type's guns by the loader's _gunsName and draws one of the rest. With guns A, B and
// C and only B and C in _gunsName, the record is cut to B and C and one of them is returned. A gun
// listed twice stays listed twice and is drawn more often.
std::string LevelPopulation::Select_Gun_For_Enemy(EnemyInfo& enemyInfo) {
    LevelLoader& level = *loader;
    const auto owned = [&level](const std::string& name) {
        return std::find(level._gunsName.begin(), level._gunsName.end(), name) != level._gunsName.end();
    };
    std::vector<std::string> kept;
    for (const std::string& name : enemyInfo.guns)
        if (owned(name)) kept.push_back(name);
    if (kept.empty()) {
        // Emptying the shared record would leave every later enemy of the type unarmed too.
        const std::string fallback =
            level._gunsName.empty() ? std::string(EnemyTemplates::kDefaultGun) : level._gunsName.front();
        engine::Log::Warning("enemy type ", enemyInfo.name, " has no gun the player owns; it carries ",
                             fallback);
        return fallback;
    }
    // At least one name is left here, so the draw below has a valid index. The cut list is written
    // into the caller's record, which other enemies of the type share.
    enemyInfo.guns = std::move(kept);
    return enemyInfo
        .guns[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(enemyInfo.guns.size())))];
}

}  // namespace game

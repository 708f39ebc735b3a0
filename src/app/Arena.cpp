/*
 * Sets up a playable fight in the current scene and fills it once the map is ready. Build_Scene
 * creates the managers, level loader, camera, touch area and finally the Arena component, whose
 * Start asks the loader for the level. Update then polls the loader each frame and, the first time
 * the level is ready, places the enemies and the hero and resets the camera follow. The level
 * loader is the shared meeting point: start and enemy positions are read from its level data, and
 * the hero and the enemy container are stored back in it for other code to find.
 */
#include "Arena.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/BillboardHealthBar.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/DetectTouch.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/GunController.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/combat/PickupTemplates.h"
#include "game/combat/PlayerController.h"
#include "game/combat/TuningRecords.h"
#include "game/core/GameContent.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/SoundManager.h"
#include "game/level/CameraRoomController.h"
#include "game/level/LevelLoader.h"

namespace app {
namespace {

using engine::GameObject;

// Copies the bar prototype at the character's position, makes it track the character and hands its
// sprite back through bar. With no prototype, or no billboard on the copy, bar keeps its old
// value, so callers must not count on it being set.
GameObject* Health_Bar_For(const char* path, engine::Transform* character,
                           engine::Ref<engine::SpriteRenderer>& bar) {
    const GameObject* prototype = engine::Resources::Load(path);
    if (!prototype) return nullptr;
    GameObject* copy = engine::Instantiate(prototype, character->position(), engine::math::Identity());
    if (auto* billboard = copy->GetComponent<game::BillboardHealthBar>()) {
        billboard->target = character;
        bar = billboard->healthBar;
    }
    return copy;
}

}  // namespace

void Arena::Build_Scene(int levelNumber, int enemies) {
    // The reset comes before Create below, so it cannot undo what Create sets up from the loaded
    // content.
    game::GeneralDataManager::ResetStaticState();
    game::CombatTemplates::RegisterAll();
    game::EnemyTemplates::RegisterAll();
    // A killed enemy leaves its coins.
    game::PickupTemplates::RegisterAll();
    const game::GameContent content = game::GameContent::Load();
    game::GeneralDataManager::Create(content);
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<game::SoundManager>();
    sounds->soundInfos = game::SoundManager::LoadSoundTable("Sounds/sound_table");
    game::LevelLoaderSetup::Create_Level_Loader();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 60.0f, 0.0f});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 28.0f;
    auto* follow = cameraObject->AddComponent<engine::CameraFollow>();
    // Fit_Camera reaches the follow component through this link; without it the view would not be
    // reset onto the hero.
    cameraObject->AddComponent<game::CameraRoomController>()->cameraFollow = follow;

    // The whole window is the play area: every press steers.
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>()->Stretch();
    GameObject* pad = GameObject::Create("PlayArea", canvasObject->transform());
    pad->AddComponent<engine::RectTransform>()->Stretch();
    pad->AddComponent<engine::Image>()->color = engine::Color::Clear();
    pad->AddComponent<game::DetectTouch>();
    auto* manager = GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    manager->canvas = canvasObject;

    // Start reads levelNumber and Place_Enemies reads enemies, so both fields must be filled in
    // before the component's first Start and Update.
    Arena* arena = GameObject::Create("Arena")->AddComponent<Arena>();
    arena->levelNumber = levelNumber;
    arena->enemies = enemies;
}

void Arena::Start() {
    if (game::LevelLoader* loader = game::LevelLoader::Inst()) loader->SetUp_Level(levelNumber);
}

void Arena::Update() {
    const game::LevelLoader* loader = game::LevelLoader::Inst();
    // The level may take several frames to become ready, so this is asked again each frame. Once
    // placed_ is set the method does nothing more, which keeps a second hero and a second set of
    // enemies from appearing.
    if (placed_ || !loader || !loader->Is_Level_Ready()) return;
    placed_ = true;
    Place_Enemies();
    Place_Hero();
    // Has to follow Place_Hero, which makes the hero the camera's target; reset earlier, the
    // follow would have no hero to settle on.
    Fit_Camera();
}

void Arena::Fit_Camera() {
    game::CameraRoomController* room = game::CameraRoomController::inst.Get();
    engine::CameraFollow* follow = room ? room->cameraFollow.Get() : nullptr;
    // Straight onto the hero, without panning in from where the camera waited for the build.
    if (follow) follow->Reset(true, false, false);
}

void Arena::Place_Hero() {
    game::LevelLoader* loader = game::LevelLoader::Inst();
    const GameObject* prototype = engine::Resources::Load(game::CombatTemplates::kPlayerPath);
    if (!prototype) return;
    // The loader is used without a null check because Update calls this only after finding one
    // whose level is ready.
    const engine::Vector3 start = loader->_levelData.playerPoint;
    GameObject* hero = engine::Instantiate(prototype, start, engine::math::Identity());
    // The autoplay pilot finds its hero through this field, not by searching the scene.
    loader->_player = hero;
    if (auto* agent = hero->GetComponent<engine::NavMeshAgent>()) agent->Warp(start);
    if (auto* player = hero->GetComponent<game::PlayerController>())
        Health_Bar_For(game::CombatTemplates::kPlayerHealthBarPath, hero->transform(), player->HealthBar);
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follow = camera->GetComponent<engine::CameraFollow>()) {
            // Earlier targets are dropped so that the hero is the only one the camera follows.
            follow->RemoveAllCameraTargets();
            follow->AddCameraTarget(hero->transform());
        }
    engine::Log::Info("arena: level ", levelNumber, ", hero ", game::PlayerProgress::Data().currentPlayerName,
                      " with ", game::PlayerProgress::Data().currentGunName);
}

namespace {

// The enemy type of each arena enemy: a mix of the soldier looks with their own guns.
constexpr int kArenaTypes[Arena::kEnemies] = {1, 4, 7, 2};

// Matches the name exactly, case included; a name other than these two gets the ReRizez template,
// so the result is never null.
const char* Template_For(const std::string& enemyName) {
    if (enemyName == "Guardian") return game::EnemyTemplates::kGuardianPath;
    if (enemyName == "Hydra") return game::EnemyTemplates::kHydraPath;
    return game::EnemyTemplates::kReRizezPath;
}

}  // namespace

void Arena::Place_Enemies() {
    game::LevelLoader* loader = game::LevelLoader::Inst();
    const std::vector<engine::Vector3>& points = loader->_levelData.enemyPoints;
    GameObject* container = GameObject::Create("Enemies");
    loader->_enemyContainer = container;
    // A negative request is raised to 0 before the cast, since as an unsigned size it would turn
    // huge and min would pick every point. With 6 points, 4 enemies give 4 and -1 gives 0; with 2
    // points, 4 enemies give 2.
    const std::size_t count = std::min<std::size_t>(points.size(), static_cast<std::size_t>(std::max(0, enemies)));
    for (std::size_t i = 0; i < count; ++i) {
        // Wraps round the type table when more than kEnemies are asked for: i = 5 gives index 1,
        // which is type 4.
        const auto info = game::EnemyInfo::Load(kArenaTypes[i % kEnemies]);
        // A type that fails to load leaves its point empty and is not replaced, so fewer than
        // count enemies may appear.
        if (!info) continue;
        const GameObject* prototype = engine::Resources::Load(Template_For(info->enemyName));
        if (!prototype) continue;
        GameObject* enemyObject =
            engine::Instantiate(prototype, points[i], engine::math::Identity(), container->transform());
        auto* enemy = enemyObject->GetComponent<game::Enemy>();
        if (!enemy) continue;
        enemy->enemyInfo = info;
        // The empty check also guards the modulo below against a zero divisor. With 3 guns, enemy
        // 4 takes index 1; when no record is found the gun keeps the item its prototype came with.
        if (auto* gun = enemyObject->GetComponent<game::GunController>(); gun && !info->guns.empty())
            if (auto record = game::TuningRecords::Gun(info->guns[i % info->guns.size()]))
                gun->gunInventoryItem = record->item;
        Health_Bar_For(game::CombatTemplates::kEnemyHealthBarPath, enemyObject->transform(),
                       enemy->healthBar);
    }
}

}  // namespace app

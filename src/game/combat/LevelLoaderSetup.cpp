/*
 * Builds the level loader object and connects it to the game manager through callbacks. The basic
 * loader gets its surface, generator, wall templates and hooks; the game version builds on it and
 * adds the level data and a population component that fills each level. Templates are registered
 * before they are loaded by path. The callbacks hold references, not plain pointers, because they
 * can outlive the loader.
 */
#include "game/combat/LevelLoaderSetup.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/LevelPopulation.h"
#include "game/combat/PickupTemplates.h"
#include "game/core/GameManager.h"
#include "game/level/LevelEffectTemplates.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelPieceTemplates.h"
#include "game/level/LevelWiseTable.h"

namespace game {

LevelLoader* LevelLoaderSetup::Create_Level_Loader() {
    LevelPieceTemplates::RegisterAll();
    engine::GameObject* object = engine::GameObject::Create("LevelLoader");
    auto* surface = object->AddComponent<engine::NavMeshSurface>();
    auto* generator = object->AddComponent<MixLevelDataGenerate>();
    auto* loader = object->AddComponent<LevelLoader>();
    loader->surfaces = surface;
    loader->mixLevelGenerater = generator;
    loader->outerWallTemplate = engine::Resources::Load(LevelPieceTemplates::kOuterWallPath);
    loader->outerCornerTemplate = engine::Resources::Load(LevelPieceTemplates::kOuterCornerPath);
    loader->bulletImpactFog = engine::GameObject::Create("BulletImpactFog");
    engine::Ref<LevelLoader> self = loader;
    GameManager::LevelHooks hooks;
    // Gives null once the loader or its fog container is gone, so callers must check the result.
    hooks.effects = [self]() -> engine::Transform* {
        return self && self->bulletImpactFog ? self->bulletImpactFog->transform() : nullptr;
    };
    // The work runs as a coroutine on the loader, so whenCleared is handed on and is not called if
    // the loader no longer exists.
    hooks.clear = [self](std::function<void()> whenCleared) {
        if (self) self->StartCoroutine(self->Clear_Level(std::move(whenCleared)));
    };
    hooks.pauseEnemies = [](bool isPause) {
        // Enemies are searched for at each call, so those placed after this setup are included.
        // Their animators, children's too, are switched along with them.
        for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
            if (isPause)
                enemy->Pause();
            else
                enemy->UnPause();
            for (engine::Animator* animator :
                 enemy->gameObject()->GetComponentsInChildren<engine::Animator>())
                animator->SetEnabled(!isPause);
        }
    };
    GameManager::Set_Level_Hooks(loader, std::move(hooks));
    return loader;
}

LevelLoader* LevelLoaderSetup::Create_Game_Level_Loader() {
    // The enemies bring the hero's and the level's effect templates with them.
    EnemyTemplates::RegisterAll();
    PickupTemplates::RegisterAll();
    LevelLoader* loader = Create_Level_Loader();
    loader->level_Wise_Data = LevelWiseTable::Load();
    loader->pathLineTemplate = engine::Resources::Load(LevelEffectTemplates::kPathLinePath);
    auto* population = loader->gameObject()->AddComponent<LevelPopulation>();
    population->loader = loader;
    population->playerHealthBarTemplate = engine::Resources::Load(CombatTemplates::kPlayerHealthBarPath);
    population->enemyHealthBarTemplate = engine::Resources::Load(CombatTemplates::kEnemyHealthBarPath);
    // The build callback reports false when the population component is gone, otherwise whatever
    // placing the characters and kits returned.
    engine::Ref<LevelPopulation> placing = population;
    loader->populate = [placing](int levelNumber) {
        return placing && placing->Set_Player_And_Enemy_And_HealthKit(levelNumber);
    };
    return loader;
}

}  // namespace game

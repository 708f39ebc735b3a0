/*
 * Builds the scene in the constructor, so each test begins with a floor, a loader and a hero
 * placed far off. Tests adjust `info` or the loader's points, call MakeEnemy, then step `runner`,
 * and the enemy's components do their work during those frames. Objects are created without naming
 * a scene, so the scene has to be made current before the first of them.
 */
#pragma once
// A small live scene for the enemy tests: a floor, wall boxes, a hero stand-in that enemies can
// see, and hand-assembled enemies (agent, perception and patrol without art or guns).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyPatroling.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/combat/VisionTarget.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelLoader.h"

namespace game::testing {

class EnemyTestScene : public ::testing::Test {
  protected:
    EnemyTestScene() {
        scene.MakeCurrent();
        LevelLayers::Register_Names();
        loader = LevelLoaderSetup::Create_Level_Loader();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->layer = LevelLayers::kFloor;
        // The box is 0.2 high, so a centre at -0.1 puts its top at y = 0, where the enemies and
        // the hero stand.
        floor->transform()->SetPosition({0, -0.1f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {200, 0.2f, 200};
        info = std::make_shared<EnemyInfo>();
        info->name = "Enemy3";
        // Walls belong in this mask along with the hero, so that one standing between can block
        // the view.
        info->vision_mask = engine::LayerBit(LevelLayers::kWall) | engine::LayerBit(LevelLayers::kPlayer);
        info->obstacle_mask = engine::LayerBit(LevelLayers::kFloor);
        info->enemy_Mask = engine::LayerBit(LevelLayers::kWall);
        hero = engine::GameObject::Create("Hero");
        hero->layer = LevelLayers::kPlayer;
        // About 70 units from the origin, so an enemy there cannot notice the hero until a test
        // moves it closer.
        hero->transform()->SetPosition({50, 0, 50});
        hero->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        heroTarget = hero->AddComponent<VisionTarget>();
    }

    // An enemy at pos facing +z; it starts (and patrols) on the next frame.
    Enemy* MakeEnemy(const engine::Vector3& pos) {
        engine::GameObject* root = engine::GameObject::Create("Enemy");
        root->tag = "Enemy";
        root->layer = LevelLayers::kEnemy;
        root->transform()->SetPosition(pos);
        Enemy* enemy = root->AddComponent<Enemy>();
        // All enemies of a test point to this one record, so a change to `info` reaches each of
        // them. It is set before any frame runs, ahead of the enemy's start.
        enemy->enemyInfo = info;
        root->AddComponent<EnemyPatroling>();
        root->AddComponent<EnemyVision>();
        return enemy;
    }

    void Wall(const engine::Vector3& centre, const engine::Vector3& size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->tag = "Wall";
        wall->layer = LevelLayers::kWall;
        wall->transform()->SetPosition(centre);
        wall->AddComponent<engine::BoxCollider>()->size = size;
    }

    static EnemyVision* Vision(Enemy* enemy) { return enemy->GetComponent<EnemyVision>(); }
    static EnemyPatroling* Patrol(Enemy* enemy) { return enemy->GetComponent<EnemyPatroling>(); }

    // Declared before `runner`, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    // The raw pointers here are not owned; the fixture never deletes what they point to.
    LevelLoader* loader = nullptr;
    std::shared_ptr<EnemyInfo> info;
    engine::GameObject* hero = nullptr;
    VisionTarget* heroTarget = nullptr;
};

}  // namespace game::testing

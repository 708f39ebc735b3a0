/*
 * Checks the hero from spawning to death: the records it takes on, damage and healing, its sprites
 * and animators, target picking and footsteps. Apart from the shield formula, the tests go through
 * Spawn, which writes the chosen hero and gun into the saved progress, instantiates the prefabs,
 * links hero and health bar, and runs two frames before handing back the controller. Later effects
 * are driven by calling the controller or its agent and stepping the runner.
 */
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "SetProgress.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/combat/AgentSpriteControll.h"
#include "game/combat/BillboardHealthBar.h"
#include "game/combat/Enemy.h"
#include "game/combat/PlayerController.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"

namespace game {
namespace {

using engine::GameObject;

class HeroTest : public CombatFixture {
  protected:
    PlayerController* Spawn(const std::string& hero, const std::string& gun) {
        // Progress is written before the prefab is instantiated, so the hero finds its name and
        // gun whenever its start-up code reads them. The bar is likewise linked before the first
        // frame.
        SetProgress(&GameData::currentPlayerName, hero);
        SetProgress(&GameData::currentGunName, gun);
        GameObject* copy = engine::Instantiate(engine::Resources::Load(CombatTemplates::kPlayerPath),
                                               {0, 0, 0}, engine::math::Identity());
        auto* bar = engine::Instantiate(engine::Resources::Load(CombatTemplates::kPlayerHealthBarPath));
        auto* player = copy->GetComponent<PlayerController>();
        player->HealthBar = bar->GetComponent<BillboardHealthBar>()->healthBar;
        bar->GetComponent<BillboardHealthBar>()->target = copy->transform();
        runner.Frames(2);
        return player;
    }
    int Count(const char* name) const {
        int n = 0;
        // Looks at root objects only; a child with the same name is not counted.
        for (GameObject* root : scene.RootObjects())
            n += root->name == name ? 1 : 0;
        return n;
    }
};

// The loss is damage * (1 - shield / 100): 200 at shield 15 loses 170, and a shield of 100 lets
// nothing through.
TEST(HeroShield, ShieldTakesItsPercentOffEachHit) {
    const struct {
        float damage, shield, lost;
    } cases[] = {{50, 0, 50}, {50, 20, 40}, {200, 15, 170}, {10, 100, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PlayerController::Shielded_Damage(c.damage, c.shield), c.lost);
}

TEST_F(HeroTest, TakesItsRecordsAndShowsHealthOnItsBar) {
    PlayerController* rook = Spawn("Rook", "P1");  // 140 health, shield 10
    ASSERT_NE(rook, nullptr);
    EXPECT_EQ(rook->playerInfo.playerName, "Rook");
    EXPECT_FLOAT_EQ(rook->Get_Health_TotalHealth().first, 140);
    EXPECT_FLOAT_EQ(rook->_gunRange, 30);
    auto bar_height = [&] {
        // The scale is relative to the sprite's own size, so the two are multiplied to get a
        // height in units.
        return rook->HealthBar->transform()->localScale().y * rook->HealthBar->sprite->sizeInUnits().y;
    };
    EXPECT_NEAR(bar_height(), 2.7f, 1e-4f);
    // Shield 10 turns 50 into 45, so 140 falls to 95. The 500 healed next is cut off at the full
    // 140.
    rook->Damage(50, 0);
    EXPECT_FLOAT_EQ(rook->health, 95);
    rook->Add_Health(500);
    EXPECT_FLOAT_EQ(rook->health, 140);
}

TEST_F(HeroTest, TwoLethalHitsRunTheDeathOnce) {
    PlayerController* hero = Spawn("Viktor", "P1");
    const engine::Ref<GameObject> object = hero->gameObject();
    hero->Damage(90, 0);
    EXPECT_FALSE(hero->IsDie);
    hero->Damage(60, 0);
    // This hit lands in the same frame as the lethal one, while the object still exists. It must
    // not leave a second BloodMark or Temp, and the controller's fields have to be read before the
    // next frame removes the object.
    hero->Damage(60, 0);
    EXPECT_TRUE(hero->IsDie);
    EXPECT_FLOAT_EQ(hero->health, 0);
    EXPECT_EQ(Count("BloodMark"), 1);
    EXPECT_EQ(Count("Temp"), 1);
    runner.Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(HeroTest, ABowHeroUsesItsOwnFolderTheBigSheetAndTheBowAnimator) {
    PlayerController* nadia = Spawn("Nadia", "Bow");
    auto* sprites = nadia->gameObject()->GetComponentInChildren<AgentSpriteControll>();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->Character_Folder(), "Player/Nadia");
    EXPECT_TRUE(sprites->sprites.contains("LG_Aim"));
    EXPECT_FALSE(sprites->sprites.contains("SG_Aim"));
    EXPECT_EQ(sprites->animator->controller(),
              engine::AnimatorController::Load(AgentSpriteControll::kBigGunController));
    // The bow brings an animator of its own, expected second in this list; the pistol hero below
    // has just one.
    const auto animators = nadia->gameObject()->GetComponentsInChildren<engine::Animator>();
    ASSERT_EQ(animators.size(), 2u);
    EXPECT_EQ(animators[1]->controller(),
              engine::AnimatorController::Load(AgentSpriteControll::kBowController));

    PlayerController* viktor = Spawn("Viktor", "P1");
    auto* small = viktor->gameObject()->GetComponentInChildren<AgentSpriteControll>();
    EXPECT_TRUE(small->sprites.contains("SG_Aim"));
    EXPECT_EQ(viktor->gameObject()->GetComponentsInChildren<engine::Animator>().size(), 1u);
}

// Enemies at known places on a level whose only free cells are listed by hand.
TEST_F(HeroTest, ATapWithinFiveOfAnEnemyTargetsIt) {
    auto* loader = GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    loader->BlankSpacePoint = {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}};
    PlayerController* hero = Spawn("Viktor", "P1");
    GameObject* near = GameObject::Create("Near");
    near->transform()->SetPosition({24, 0, 3});  // 5 from the cell at (20, 0, 0)
    GameObject* far = GameObject::Create("Far");
    far->transform()->SetPosition({40, 0, 5.5f});
    auto* nearEnemy = near->AddComponent<Enemy>();
    far->AddComponent<Enemy>();

    // The tap picks the cell at (20, 0, 0). Near is sqrt(4 * 4 + 3 * 3) = 5 from that cell, so the
    // limit itself still counts, and the enemy's position is returned instead of the cell's.
    EXPECT_EQ(hero->Get_Target({21, 0, 1}), engine::Vector3(24, 0, 3));
    EXPECT_EQ(hero->_currentTargetEnemy.Get(), nearEnemy);
    // Far is about 4.6 from the tap but 5.5 from the cell at (40, 0, 0). The distance is taken
    // from the cell, so the cell is returned and the earlier target is dropped.
    EXPECT_EQ(hero->Get_Target({39, 0, 1}), engine::Vector3(40, 0, 0));
    EXPECT_FALSE(hero->_currentTargetEnemy);
}

// On an open 40 x 40 floor: the hero's footstep loop sounds exactly while it walks with more
// than a unit of path left and the sound effects are on.
TEST_F(HeroTest, FootstepsPlayWhileTheHeroWalks) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({20, 0, 20});
    auto* source = floor->AddComponent<engine::NavMeshSource>();
    source->kind = engine::NavMeshSource::Kind::Floor;
    source->size = {40, 0, 40};
    // Built before the hero is spawned, so its agent has a mesh to stand on.
    ASSERT_TRUE(floor->AddComponent<engine::NavMeshSurface>()->BuildNavMesh().Ok());
    PlayerController* hero = Spawn("Viktor", "P1");
    engine::NavMeshAgent* agent = hero->agent.Get();
    // The floor covers 0 to 40 on both axes, which puts the spawn point at the origin on its very
    // corner.
    agent->Warp({5, 0, 5});
    engine::AudioSource* steps = hero->audioSource.Get();
    ASSERT_NE(steps, nullptr);
    ASSERT_NE(steps->clip, nullptr);
    EXPECT_TRUE(steps->loop);
    runner.Frames(2);
    EXPECT_FALSE(steps->isPlaying()) << "standing still";

    agent->SetDestination({35, 0, 5});
    runner.Seconds(0.5f);
    EXPECT_TRUE(steps->isPlaying()) << "walking";
    SoundManager::IsSoundEffectsOn(false);
    runner.Frames(1);
    EXPECT_FALSE(steps->isPlaying()) << "effects switched off";
    SoundManager::IsSoundEffectsOn(true);
    runner.Frames(1);
    EXPECT_TRUE(steps->isPlaying()) << "effects back on";
    // The path is 30 units long and some 8.5 seconds pass in all, so the agent must average about
    // 3.4 units a second to get within one unit of its end.
    runner.Seconds(8.0f);
    EXPECT_LT(agent->remainingDistance(), 1.0f);
    EXPECT_FALSE(steps->isPlaying()) << "arrived";
}

}  // namespace
}  // namespace game

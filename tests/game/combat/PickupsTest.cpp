/*
 * Checks mines, health kits and coins against bare characters instead of full prefabs. The
 * constructor registers the pickup templates, Hero and Foe build a capsule with a controller, and
 * Place puts a pickup into the scene. The tests then move the hero by its transform and step the
 * runner, so that the pickups react over time. Refs are used to see when a pickup or one of its
 * parts has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CombatFixture.h"
#include "SetProgress.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CoinCollectionController.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/HealthKitController.h"
#include "game/combat/MineController.h"
#include "game/combat/PickupTemplates.h"
#include "game/combat/PlayerController.h"
#include "game/combat/WorldText.h"
#include "game/core/GameManager.h"
#include "game/level/LevelLayers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Pickups among bare characters: a body, one capsule and the controller that takes the hits.
class PickupsTest : public CombatFixture {
  protected:
    PickupsTest() { PickupTemplates::RegisterAll(); }

    static GameObject* Character(const char* name, const char* tag, int layer, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        object->layer = layer;
        object->transform()->SetPosition(at);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 1.0f;
        capsule->height = 4.0f;
        object->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        return object;
    }
    PlayerController* Hero(const Vector3& at, float totalHealth, float health, float shield) {
        auto* hero = Character("Hero", "Player", LevelLayers::kPlayer, at)->AddComponent<PlayerController>();
        // The frame comes before the values are written, so that start-up code cannot overwrite
        // them.
        runner.Frames(1);
        hero->_totalHealth = totalHealth;
        hero->health = health;
        hero->_shield = shield;
        return hero;
    }
    Enemy* Foe(const Vector3& at, float health) {
        auto* enemy = Character("Enemy", "Enemy", LevelLayers::kEnemy, at)->AddComponent<Enemy>();
        enemy->enemyInfo = std::make_shared<EnemyInfo>();
        // The health goes into enemyInfo, not into the enemy itself, so the caller runs a frame
        // before relying on the enemy's own health.
        enemy->enemyInfo->health = health;
        return enemy;
    }
    static GameObject* Place(const char* path, const Vector3& at) {
        return engine::Instantiate(engine::Resources::Load(path), at, engine::math::Euler(90.0f, 0.0f, 0.0f));
    }
};

TEST_F(PickupsTest, MineArmsOnlyBeyondFiveAndThenGoesOffUnderTheHero) {
    PlayerController* hero = Hero({0, 0, 0}, 500, 500, 0);
    engine::Ref<GameObject> placed = Place(PickupTemplates::kMinePath, {0, 0, 0});
    auto* mine = placed->GetComponent<MineController>();
    // Set before the first frame, as arming depends on the distance to this object.
    mine->player = hero->gameObject();
    runner.Seconds(0.5f);
    EXPECT_NEAR(placed->transform()->position().y, 0.5f, 1e-5f);
    EXPECT_FALSE(mine->is_Enable);

    // 4.9 across and 0.5 down is still within 5.
    hero->transform()->SetPosition({4.9f, 0, 0});
    runner.Seconds(0.5f);
    EXPECT_FALSE(mine->is_Enable);
    // With the mine at height 0.5, 5.1 across is about 5.12 away and arms it, while 4.9 across was
    // about 4.93. Arming alone does not set it off; the hero has to come back.
    hero->transform()->SetPosition({5.1f, 0, 0});
    runner.Frames(2);
    EXPECT_TRUE(mine->is_Enable);
    EXPECT_FALSE(mine->is_Blast);

    hero->transform()->SetPosition({0, 0, 0});
    runner.Seconds(0.5f);
    EXPECT_TRUE(mine->is_Blast);
    EXPECT_FLOAT_EQ(hero->health, 300.0f);
    // Taken away a second after it went off.
    ASSERT_TRUE(placed);
    // The mine was still there 0.5 seconds after the hero's return and must be gone at 1.4, so the
    // blast has to come within the first 0.4 seconds.
    runner.Seconds(0.9f);
    EXPECT_FALSE(placed);
}

TEST_F(PickupsTest, BlastKillsAnEnemyOf150AndTakesTheShieldedShareFromTheHero) {
    PlayerController* hero = Hero({9, 0, 0}, 500, 500, 30);
    engine::Ref<Enemy> near = Foe({0, 0, 4}, 150);
    engine::Ref<Enemy> far = Foe({0, 0, 12}, 150);
    runner.Frames(1);
    auto* mine = Place(PickupTemplates::kMinePath, {0, 0, 0})->GetComponent<MineController>();
    // Called directly, so the mine need not be armed. The hero at 9 is caught and loses 200 * 0.7
    // = 140, leaving 360, while the enemy at 12 keeps its full health.
    mine->ExplosionDamage({0, 0, 0}, MineController::kBlastRadius);
    EXPECT_FLOAT_EQ(hero->health, 500.0f - 200.0f * (1.0f - 30.0f / 100.0f));
    ASSERT_TRUE(near);
    // A killed enemy stays until the next frame, so the flag has to be read before the runner
    // moves on.
    EXPECT_TRUE(near->is_Killed);
    EXPECT_FLOAT_EQ(far->health, 150.0f);
    runner.Frames(1);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
}

// The share is 0.33 rather than an exact third: 150 gives 49.5, not 50, and 101 gives 33.33.
TEST(HealthKitHeal, AThirdOfFullHealthToTheHundredthBelow) {
    const struct {
        float total;
        float heal;
    } cases[] = {{150, 49.5f}, {100, 33.0f}, {175, 57.75f}, {101, 33.33f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HealthKitController::Heal_Amount(c.total), c.heal) << c.total;
}

TEST_F(PickupsTest, StandingInTheKitUntilItsAnimationEndsHealsOnceAndSpendsIt) {
    PlayerController* hero = Hero({30, 0, 0}, 150, 60, 0);
    GameObject* placed = Place(PickupTemplates::kHealthKitPath, {0, 0.3f, 0});
    auto* kit = placed->GetComponent<HealthKitController>();
    // Both are taken while the kit still holds them, so their removal can be watched separately:
    // the bar goes with the healing, the light later.
    const engine::Ref<GameObject> bar = kit->healthUpgradeBar;
    const engine::Ref<GameObject> light = kit->pointLight;
    runner.Frames(2);
    hero->transform()->SetPosition({0.5f, 0, 0.5f});
    runner.Seconds(1.5f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(hero->health, 60.0f);
    runner.Seconds(1.0f);
    EXPECT_TRUE(kit->is_Health_Kit_Used);
    // 60 + 0.33 * 150 = 109.5. Nothing is added while the animation runs; the whole amount arrives
    // at its end.
    EXPECT_FLOAT_EQ(hero->health, 109.5f);
    EXPECT_FALSE(bar);
    runner.Seconds(1.0f);
    EXPECT_FALSE(light);

    // Spent: walking out and in again heals no more.
    hero->transform()->SetPosition({30, 0, 0});
    runner.Seconds(0.5f);
    hero->transform()->SetPosition({0, 0, 0});
    // Long enough for a full healing, and the hero is still 40.5 short of 150, so a second one
    // would show.
    runner.Seconds(3.0f);
    EXPECT_FLOAT_EQ(hero->health, 109.5f);
}

TEST_F(PickupsTest, LeavingTheKitEarlyHealsNothingAndTheNextVisitStartsAgain) {
    PlayerController* hero = Hero({30, 0, 0}, 150, 60, 0);
    auto* kit = Place(PickupTemplates::kHealthKitPath, {0, 0.3f, 0})->GetComponent<HealthKitController>();
    runner.Frames(2);
    hero->transform()->SetPosition({0, 0, 0});
    runner.Seconds(1.5f);
    hero->transform()->SetPosition({30, 0, 0});
    runner.Seconds(2.0f);
    EXPECT_FLOAT_EQ(hero->health, 60.0f);
    EXPECT_FALSE(kit->is_Health_Kit_Used);
    ASSERT_TRUE(kit->healthUpgradeBar);
    EXPECT_FALSE(kit->healthUpgradeBar->activeSelf());
    EXPECT_FALSE(kit->animator->enabled());

    // Back in: the healing runs its whole length again, not the half left over.
    hero->transform()->SetPosition({0, 0, 0});
    // Had the first 1.5 seconds been kept, 2.5 would have passed by now, enough to heal in the
    // test above. The healing has to come only in the following 1.3 seconds.
    runner.Seconds(1.0f);
    EXPECT_TRUE(kit->healthUpgradeBar->activeSelf());
    EXPECT_FLOAT_EQ(hero->health, 60.0f);
    runner.Seconds(1.3f);
    EXPECT_FLOAT_EQ(hero->health, 109.5f);
}

TEST_F(PickupsTest, HeroDyingInTheKitEndsTheHealing) {
    PlayerController* hero = Hero({0, 0, 0}, 150, 60, 0);
    auto* kit = Place(PickupTemplates::kHealthKitPath, {0, 0.3f, 0})->GetComponent<HealthKitController>();
    runner.Seconds(0.5f);
    // Only the flag is set, without a lethal hit, so the hero's object stays in the kit. Unlike
    // after an early exit, where the bar is merely hidden, it is destroyed here.
    hero->IsDie = true;
    runner.Seconds(0.6f);
    EXPECT_FALSE(kit->healthUpgradeBar);
    EXPECT_FALSE(kit->animator->enabled());
    runner.Seconds(2.0f);
    EXPECT_FALSE(kit->is_Health_Kit_Used);
    EXPECT_FLOAT_EQ(hero->health, 60.0f);
}

TEST_F(PickupsTest, CoinIsCollectedOnceHoweverLongTheHeroStandsOnIt) {
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Both counters start above zero to show that the coin adds to them: 5 + 16 = 21 for the level
    // and 100 + 16 = 116 in the saved progress.
    manager->CollectedCoinInLevel = 5;
    SetProgress(&GameData::coin, 100);
    Hero({0, 0, 0}, 150, 150, 0);
    // Where a fallen enemy leaves it: high above the floor the hero walks on.
    engine::Ref<GameObject> placed = Place(PickupTemplates::kCoinPath, {0, 5.5f, 0});
    auto* coin = placed->GetComponent<CoinCollectionController>();
    coin->coinToGive = 16;
    runner.Seconds(0.5f);
    EXPECT_TRUE(coin->is_Closed);
    EXPECT_EQ(manager->CollectedCoinInLevel, 21);
    EXPECT_EQ(PlayerProgress::Data().coin, 116);
    ASSERT_TRUE(coin->text);
    EXPECT_EQ(coin->text->text, "+16");
    // The label goes before the coin does, so it gets a Ref of its own. The totals are read again
    // at the end, after the hero has stood there throughout.
    const engine::Ref<GameObject> label = coin->coinText;
    runner.Seconds(1.0f);
    EXPECT_FALSE(label);
    runner.Seconds(0.6f);
    EXPECT_FALSE(placed);
    EXPECT_EQ(manager->CollectedCoinInLevel, 21);
    EXPECT_EQ(PlayerProgress::Data().coin, 116);
}

}  // namespace
}  // namespace game

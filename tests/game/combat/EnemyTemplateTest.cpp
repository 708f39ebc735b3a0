// The enemy as its template builds it (body capsule, blocker, agent and all): it stays where it
// stands whenever nothing moves it.
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/combat/BulletController.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyEnemyCollision.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyTemplates.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelLoader.h"
#include "game/combat/LevelLoaderSetup.h"

namespace game {
namespace {

using engine::Vector3;

class EnemyTemplateTest : public CombatFixture {
  protected:
    EnemyTemplateTest() {
        EnemyTemplates::RegisterAll();
        LevelLoaderSetup::Create_Level_Loader();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->tag = "Floor";
        floor->layer = LevelLayers::kFloor;
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    }

    Enemy* Place(int type, const Vector3& at) {
        const engine::GameObject* prototype = engine::Resources::Load(EnemyTemplates::kGuardianPath);
        engine::GameObject* copy = engine::Instantiate(prototype, at, engine::math::Identity());
        auto* enemy = copy->GetComponent<Enemy>();
        enemy->enemyInfo = EnemyInfo::Load(type);
        return enemy;
    }
};

// Standing still with the agent off: paused (the hero died), in the wait state, or sweeping
// its look at a stop point. Its own blocker, which rides along with it, must never shove it.
TEST_F(EnemyTemplateTest, AnEnemyThatIsNotWalkingStaysWhereItStands) {
    const struct {
        const char* name;
        void (*hold)(Enemy&);
    } cases[] = {
        {"paused", [](Enemy& e) { e.Pause(); }},
        {"waiting", [](Enemy& e) { e.ChangeState(EnemyState::Wait); }},
        {"sweeping", [](Enemy& e) { e.Start_Rotating(); }},
    };
    float x = -60.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 spot(x, 0, 0);
        x += 40.0f;
        Enemy* enemy = Place(1, spot);
        runner.Frames(2);
        c.hold(*enemy);
        enemy->StopMove();
        runner.Seconds(2.0f);
        const Vector3 now = enemy->transform()->position();
        EXPECT_LT(engine::math::Distance(engine::math::Horizontal(now), engine::math::Horizontal(spot)),
                  0.2f);
        EXPECT_NEAR(now.y, 0.0f, 0.05f) << "sank under the floor";
        EXPECT_FALSE(enemy->is_Killed);
    }
}

// Two enemies side by side: the alerted one's bump volume meets the other's blocker, so it
// gives up the run and patrols again.
TEST_F(EnemyTemplateTest, AnAlertedEnemyThatBumpsIntoAnotherGoesBackToPatrol) {
    LevelLoader::Inst()->BlankSpacePoint = {{-40, 0, 40}, {40, 0, 40}};
    Enemy* runner_up = Place(1, {0, 0, 0});
    Place(1, {3, 0, 0});
    runner.Frames(2);
    // As if the last bump was long ago.
    runner_up->gameObject()->GetComponentInChildren<EnemyEnemyCollision>()->collisionTimer =
        EnemyEnemyCollision::kBumpGap;
    runner_up->Far_Alert({0, 0, 60});
    ASSERT_EQ(runner_up->state, EnemyState::VoiceFollow);
    runner.Seconds(0.25f);
    EXPECT_EQ(runner_up->state, EnemyState::Patrol);
}

// The blocker ring other enemies bump into is wider than the body: a shot must pass it and hit
// the body, which takes the damage.
TEST_F(EnemyTemplateTest, ABulletPassesTheBlockerRingAndHitsTheBody) {
    Enemy* enemy = Place(1, {0, 0, 0});
    runner.Frames(2);
    const float before = enemy->health;
    const std::string path = std::string(CombatTemplates::kEnemyBulletFolder) + "PistolBullet";
    // From 10 to the west, flying east (a positive yaw turns +z towards +x).
    engine::GameObject* shot = engine::Instantiate(engine::Resources::Load(path), {-10, 1.5f, 0},
                                                   engine::math::Euler(0.0f, 90.0f, 0.0f));
    shot->GetComponent<BulletController>()->damage = 10.0f;
    runner.Seconds(0.3f);
    EXPECT_FLOAT_EQ(enemy->health, before - 10.0f);
    EXPECT_FALSE(shot->activeSelf());
}

}  // namespace
}  // namespace game

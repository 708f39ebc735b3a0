// Perception: the sight, touch and firing tests against a walled scene, hearing range, and the
// state changes it drives.
#include "game/combat/EnemyVision.h"

#include "EnemyTestScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

class EnemyVisionTest : public EnemyTestScene {};

TEST_F(EnemyVisionTest, SightNeedsTheConeOrTouchAndAClearLine) {
    info->touch_range = 1.0f;
    Enemy* enemy = MakeEnemy({0, 0, 0});
    runner.Frames(1);
    EnemyVision* vision = Vision(enemy);
    const struct {
        const char* what;
        Vector3 hero;
        bool seen;
    } cases[] = {
        {"ahead in range", {0, 0, 8}, true},
        {"beyond the range", {0, 0, 10.5f}, false},
        {"outside the half angle", {3.5f, 0, 8}, false},
        {"behind, touching", {0, 0, -0.9f}, true},
        {"behind, not touching", {0, 0, -2}, false},
        {"too far above the eye", {0, 1.5f, 5}, false},
        {"far below the eye", {0, -9.5f, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero->transform()->SetPosition(c.hero);
        runner.Frames(1);
        EXPECT_EQ(vision->CanSeeObject(hero, info->vision_range, info->vision_angle), c.seen);
    }
    // The firing test has no height limit.
    hero->transform()->SetPosition({0, 1.5f, 5});
    runner.Frames(1);
    EXPECT_TRUE(vision->CanSeePlayerForAttack(hero, 10, 180, enemy->transform()->position()));

    Wall({0, 1.5f, 4}, {6, 3, 1});
    hero->transform()->SetPosition({0, 0, 8});
    runner.Frames(1);
    EXPECT_FALSE(vision->CanSeeObject(hero, info->vision_range, info->vision_angle));
    EXPECT_FALSE(vision->CanSeePlayerForAttack(hero, 10, 180, enemy->transform()->position()));
    hero->SetActive(false);
    hero->transform()->SetPosition({0, 0, 0.5f});
    EXPECT_FALSE(vision->CanSeeObject(hero, 10, 360));
}

TEST_F(EnemyVisionTest, PatrollingEnemyAttacksWhatItSeesAndChasesWhenItLosesIt) {
    Enemy* enemy = MakeEnemy({0, 0, 0});
    runner.Frames(2);
    ASSERT_EQ(enemy->state, EnemyState::Patrol);
    enemy->transform()->SetEulerAngles({0, 0, 0});
    Patrol(enemy)->type = EnemyPatroling::EnemyPatrolType::FacingOnly;
    hero->transform()->SetPosition({0, 0, 8});
    runner.Frames(1);
    EXPECT_EQ(enemy->state, EnemyState::Attack);
    EXPECT_EQ(Vision(enemy)->seen_character.Get(), heroTarget);
    EXPECT_FLOAT_EQ(Patrol(enemy)->patrol_speed, info->run_speed);

    // One step behind the enemy's front half-space: chase at once, the target kept.
    hero->transform()->SetPosition({0, 0, -3});
    runner.Frames(1);
    EXPECT_EQ(enemy->state, EnemyState::Chase);
    EXPECT_EQ(Vision(enemy)->seen_character.Get(), heroTarget);

    // Out of sight behind a wall, the chase ends after the memory time.
    Wall({0, 1.5f, -1.5f}, {8, 3, 1});
    runner.Seconds(info->memory_duration - 0.5f);
    EXPECT_EQ(enemy->state, EnemyState::Chase);
    runner.Seconds(1.0f);
    EXPECT_EQ(enemy->state, EnemyState::Patrol);
    EXPECT_FALSE(Vision(enemy)->seen_character);
}

TEST_F(EnemyVisionTest, HitEnemyTurnsOnTheShooterAfterASecond) {
    Enemy* enemy = MakeEnemy({0, 0, 0});
    runner.Frames(2);
    Vision(enemy)->seen_character = heroTarget;
    enemy->ChangeState(EnemyState::None);
    enemy->transform()->SetEulerAngles({0, 0, 0});
    hero->transform()->SetPosition({0, 0, 8});
    runner.Seconds(0.9f);
    EXPECT_EQ(enemy->state, EnemyState::None);
    runner.Seconds(0.2f);
    EXPECT_EQ(enemy->state, EnemyState::Attack);

    // A stray bullet from someone it cannot see as a target: after the second it patrols on
    // instead of standing there for good.
    Enemy* bystander = MakeEnemy({20, 0, 0});
    runner.Frames(2);
    bystander->ChangeState(EnemyState::None);
    runner.Seconds(1.1f);
    EXPECT_EQ(bystander->state, EnemyState::Patrol);
}

TEST_F(EnemyVisionTest, GunshotsAlertWithinHearingRangeUnlessAlreadyFighting) {
    Enemy* enemy = MakeEnemy({0, 0, 0});
    runner.Frames(2);
    EnemyVision* vision = Vision(enemy);
    vision->Check_Far_Enemy_Alert({25.1f, 0, 0});
    EXPECT_EQ(enemy->state, EnemyState::Patrol);
    vision->Check_Far_Enemy_Alert({24.9f, 0, 0});
    EXPECT_EQ(enemy->state, EnemyState::VoiceFollow);
    EXPECT_EQ(enemy->alert_target, Vector3(24.9f, 0, 0));
    // Hearing it again only moves the goal.
    enemy->state_timer = 3.0f;
    vision->Check_Far_Enemy_Alert({0, 0, 20});
    EXPECT_EQ(enemy->alert_target, Vector3(0, 0, 20));
    EXPECT_FLOAT_EQ(enemy->state_timer, 3.0f);

    for (EnemyState busy : {EnemyState::Chase, EnemyState::Attack, EnemyState::None}) {
        enemy->ChangeState(busy);
        vision->Check_Far_Enemy_Alert({5, 0, 0});
        EXPECT_EQ(enemy->state, busy);
    }

    // Within 6 of the shot the alert is over.
    enemy->ChangeState(EnemyState::Patrol);
    vision->Check_Far_Enemy_Alert({5.5f, 0, 0});
    runner.Frames(1);
    EXPECT_EQ(enemy->state, EnemyState::Patrol);
}

// A fellow fighting the hero is what a patrolling enemy with group detection joins, hero out of
// its own sight or not; and a fellow that lost the hero and chases on draws it in as well.
TEST_F(EnemyVisionTest, GroupDetectionJoinsAFellowSeenFightingOrChasingTheHero) {
    info->group_detect = true;
    info->memory_duration = 60.0f;
    for (const bool fellowChases : {false, true}) {
        SCOPED_TRACE(fellowChases ? "fellow chasing" : "fellow attacking");
        const float x = fellowChases ? 40.0f : 0.0f;
        Enemy* fighter = MakeEnemy({x, 0, 0});
        Enemy* watcher = MakeEnemy({x, 0, -8});
        runner.Frames(2);
        for (Enemy* enemy : {fighter, watcher}) {
            enemy->transform()->SetEulerAngles({0, 0, 0});
            Patrol(enemy)->type = EnemyPatroling::EnemyPatrolType::FacingOnly;
        }
        // 8 ahead of the fighter, 16 ahead of the watcher: beyond the watcher's sight.
        hero->transform()->SetPosition({x, 0, 8});
        runner.Frames(1);
        ASSERT_EQ(fighter->state, EnemyState::Attack);
        if (fellowChases) {
            hero->transform()->SetPosition({x, 0, -30});
            runner.Frames(1);
            ASSERT_EQ(fighter->state, EnemyState::Chase);
        }
        runner.Frames(1);
        EXPECT_EQ(watcher->state, EnemyState::Chase);
        EXPECT_EQ(watcher->follow_target.Get(), hero);
        EXPECT_EQ(Vision(watcher)->seen_character.Get(), heroTarget);
        scene.Destroy(fighter->gameObject());
        scene.Destroy(watcher->gameObject());
        hero->transform()->SetPosition({50, 0, 50});
        runner.Frames(1);
    }
}

}  // namespace
}  // namespace game::testing

// The agent: the stuck check's threshold, the death sequence running once, and the sweep.
#include "game/combat/Enemy.h"

#include "EnemyTestScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives one enemy at a time through its public calls and reads its state back after a set number
// of frames. Two frames are run after each MakeEnemy so that the enemy has started before it is
// damaged, rotated or moved. The enemy lists are static and so shared by all tests, which makes
// leaving them empty after a death part of what is checked.
class EnemyTest : public EnemyTestScene {};

TEST_F(EnemyTest, StuckCheckSendsTheEnemyBehindItselfWhenItMovedLessThanTwo) {
    loader->BlankSpacePoint = {{0, 0, -30}, {0, 0, 30}};
    // This point is not among the free cells, so any destination the check picks differs from it.
    const Vector3 sentinel(99, 0, 99);
    // The limit itself counts as having moved: 1.9 turns the enemy back, exactly 2.0 does not.
    const struct {
        float moved;
        bool turnedBack;
    } cases[] = {{1.9f, true}, {2.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        Enemy* enemy = MakeEnemy({0, 0, 0});
        runner.Frames(2);
        // Wait: nothing else moves or decides, only the check runs.
        enemy->ChangeState(EnemyState::Wait);
        runner.Frames(1);
        Patrol(enemy)->targetPos = sentinel;
        enemy->transform()->SetPosition({c.moved, 0, 0});
        runner.Seconds(1.0f);
        EXPECT_EQ(Patrol(enemy)->targetPos != sentinel, c.turnedBack);
        if (c.turnedBack) {
            EXPECT_EQ(Patrol(enemy)->targetPos, Vector3(0, 0, -30));
        }
        scene.Destroy(enemy->gameObject());
        runner.Frames(1);
    }
}

TEST_F(EnemyTest, TwoLethalHitsInOneFrameKillOnceAndTheCoinsFollowTheType) {
    Enemy* enemy = MakeEnemy({0, 0, 0});
    runner.Frames(2);
    int kills = 0;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    Enemy::Add_Kill_Listener(screen->transform(), [&kills] { ++kills; });
    EXPECT_EQ(enemy->Coin_Value(), 24);
    enemy->Damage(30, 0);
    EXPECT_FALSE(enemy->is_Killed);
    enemy->Damage(200, 1);
    // No frame runs between the two hits, so the second meets an enemy that is killed but still in
    // the scene.
    enemy->Damage(200, 1);
    EXPECT_TRUE(enemy->is_Killed);
    EXPECT_EQ(kills, 1);
    runner.Frames(1);
    EXPECT_TRUE(Enemy::enemy_list.empty());
    EXPECT_TRUE(EnemyVision::enemy_list.empty());

    // A listener whose owner is gone is not called.
    scene.Destroy(screen);
    Enemy* second = MakeEnemy({0, 0, 10});
    runner.Frames(2);
    second->Damage(1000, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(EnemyTest, SweepFlipsItsStepAtOnceAndStopsCleanly) {
    Enemy* enemy = MakeEnemy({0, 0, 0});
    runner.Frames(2);
    enemy->Start_Rotating();
    ASSERT_TRUE(enemy->is_Start_rotate);
    const float step = enemy->addAngle;
    // Either direction is accepted at the start; only the size of the step is fixed.
    EXPECT_FLOAT_EQ(std::abs(step), 0.5f);
    enemy->Start_Rotating();  // already sweeping: nothing changes
    EXPECT_FLOAT_EQ(enemy->addAngle, step);
    enemy->Stop_Rotating();
    EXPECT_FALSE(enemy->is_Start_rotate);
    // Clearing the flag is not enough: a call left pending would go on changing the angle after
    // the sweep has ended.
    EXPECT_FALSE(enemy->IsInvoking(&Enemy::Change_Rotation_Angle));
}

}  // namespace
}  // namespace game::testing

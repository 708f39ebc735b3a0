// Patrol: arriving at a destination, waiting at stop points, and the facing-only kind.
#include "game/combat/EnemyPatroling.h"

#include "EnemyTestScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Sets an enemy's destination by hand and steps frames to see whether the patrol picks another
// one, waits or leaves it alone. Started supplies the free cells and lets the enemy start first,
// so that its own first choice cannot overwrite the test's. A new destination shows only as a
// changed targetPos, which is why the tests take the enemy's own cell out of the loader's list.
class EnemyPatrolingTest : public EnemyTestScene {
  protected:
    Enemy* Started(const Vector3& at) {
        // Refilled on each call, because the loops below erase the first cell in every round.
        loader->BlankSpacePoint = {{10, 0, 10}, {10, 0, 30}, {30, 0, 10}};
        Enemy* enemy = MakeEnemy(at);
        runner.Frames(2);
        return enemy;
    }
};

TEST_F(EnemyPatrolingTest, ArrivesWithinHalfAUnitHorizontally) {
    // Offsets of 0.3 on both axes give a distance of about 0.42, inside 0.5, and the height of 2
    // must not count; offsets of 0.4 give about 0.57, outside.
    const struct {
        Vector3 at;
        bool reached;
    } cases[] = {{{10.3f, 2, 10.3f}, true}, {{10.4f, 0, 10.4f}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        Enemy* enemy = Started(c.at);
        EnemyPatroling* patrol = Patrol(enemy);
        patrol->targetPos = {10, 0, 10};
        // The enemy never walks here: take its own cell away so a new destination differs.
        loader->BlankSpacePoint.erase(loader->BlankSpacePoint.begin());
        runner.Frames(1);
        EXPECT_EQ(patrol->targetPos != Vector3(10, 0, 10), c.reached);
        EXPECT_FALSE(patrol->waiting);
        scene.Destroy(enemy->gameObject());
        runner.Frames(1);
    }
}

TEST_F(EnemyPatrolingTest, StopPointWaitLastsTwoToFourSecondsWhileSweeping) {
    loader->EnemyStopPoint = {{10, 0, 10}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Enemy* enemy = Started({10, 0, 10});
        EnemyPatroling* patrol = Patrol(enemy);
        patrol->targetPos = {10, 0, 10};
        runner.Frames(1);
        ASSERT_TRUE(patrol->waiting);
        EXPECT_TRUE(enemy->is_Start_rotate);
        EXPECT_GE(patrol->patrol_wait_time, 2.0f);
        EXPECT_LE(patrol->patrol_wait_time, 4.0f);
        // Keep the drawn length so both checks measure from it: a wait of 3 s must still hold at
        // about 2.9 s and be over at about 3.1 s.
        const float wait = patrol->patrol_wait_time;
        loader->BlankSpacePoint.erase(loader->BlankSpacePoint.begin());
        runner.Seconds(wait - 0.1f);
        EXPECT_TRUE(patrol->waiting);
        runner.Seconds(0.2f);
        EXPECT_FALSE(patrol->waiting);
        EXPECT_FALSE(enemy->is_Start_rotate);
        EXPECT_NE(patrol->targetPos, Vector3(10, 0, 10));
        scene.Destroy(enemy->gameObject());
        runner.Frames(1);
    }
}

TEST_F(EnemyPatrolingTest, FacingOnlyNeverWalks) {
    Enemy* enemy = Started({10, 0, 10});
    EnemyPatroling* patrol = Patrol(enemy);
    patrol->type = EnemyPatroling::EnemyPatrolType::FacingOnly;
    // Its own position serves as the marker, while targetPos lies 20 away, so a patrol that walked
    // would have cause to change it.
    enemy->move_target = {10, 0, 10};
    patrol->targetPos = {30, 0, 10};
    runner.Seconds(0.5f);
    EXPECT_EQ(enemy->move_target, Vector3(10, 0, 10));
    EXPECT_FALSE(patrol->waiting);
}

}  // namespace
}  // namespace game::testing

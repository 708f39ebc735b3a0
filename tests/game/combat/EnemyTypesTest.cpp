// Every enemy type, as the level builds it (its template and its own tuning record), in a small
// walled level: it patrols from point to point facing where it walks, and after a heard shot
// or a lost hero it gets back to its patrol, never pinned against a wall or inside one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CombatFixture.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyPatroling.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/VisionTarget.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelLoader.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/combat/LevelPopulation.h"

namespace game {
namespace {

using engine::Vector3;
namespace math = engine::math;

constexpr int kTypes = 10;

float CellX(float column) {
    return 5.0f * column - 92.5f;
}
float CellZ(float row) {
    return 5.0f * row - 92.5f;
}

// 8 x 8 cells with a wall across row 5 from the west edge to column 6: the south half reaches
// the north half only round the wall's east end, through columns 7 and 8.
constexpr int kWallRow = 5;
constexpr int kWallLastColumn = 6;
const Vector3 kStart(CellX(2), 0, CellZ(3));
const Vector3 kNoise(CellX(2), 0, CellZ(6));  // straight across the wall from the start
// Gone from the level: a chase runs to the free cell nearest to it and finds nobody there.
const Vector3 kHeroGone(CellX(30), 0, CellZ(30));

class EnemyTypesTest : public CombatFixture {
  protected:
    EnemyTypesTest() {
        EnemyTemplates::RegisterAll();
        loader = LevelLoaderSetup::Create_Level_Loader();
        LevelData level;
        level.row = 8;
        level.column = 8;
        level.floor.push_back({"FLOOR_CONCRETE", {CellX(4.5f), 0, CellZ(4.5f)}, {8, 1, 8}});
        for (int column = 1; column < kWallLastColumn; ++column)
            level.obstacle.push_back({"WALL_V1_MID", {CellX(column), 0, CellZ(kWallRow)}, {0, 0, 0}});
        level.obstacle.push_back({"WALL_V1_END", {CellX(kWallLastColumn), 0, CellZ(kWallRow)}, {0, 180, 0}});
        loader->_jsonData = level;
        loader->Convert_Data();
        loader->Set_Obstacle();
        loader->Set_Plane();
        loader->Set_Around_Wall();
        runner.Frames(1);
        loader->Set_Blank_Space_Point();
        loader->surfaces->BuildNavMesh();
        loader->Set_Stop_Points();
    }

    Enemy* Place(int type, const Vector3& at) {
        engine::GameObject* copy =
            engine::Instantiate(LevelPopulation::Get_Enemy(type, 1), at, math::Identity(), loader->transform());
        auto* enemy = copy->GetComponent<Enemy>();
        enemy->enemyInfo = EnemyInfo::Load(type);
        runner.Frames(2);
        return enemy;
    }

    // Something the enemies can see, as the hero is to them.
    VisionTarget* Hero(const Vector3& at) {
        engine::GameObject* hero = engine::GameObject::Create("Hero");
        hero->tag = "Player";
        hero->layer = LevelLayers::kPlayer;
        hero->transform()->SetPosition(at);
        hero->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        return hero->AddComponent<VisionTarget>();
    }

    // How an enemy got on, watched frame by frame.
    struct Watch {
        int arrivals = 0;            // patrol destinations reached
        int redirects = 0;           // destinations replaced before they were reached
        int walkingSamples = 0;      // frames of patrol walking
        int offFacingSamples = 0;    // of those, facing more than 45 degrees away from the step
        float longestPenned = 0.0f;  // seconds of patrol walking without getting 2 from a spot
        int inWallFrames = 0;        // the centre within a unit of the drawn wall
        float nearestToNoise = 1e9f;
    };

    static bool Walking(const Enemy& enemy) {
        const EnemyPatroling* patrol = enemy.enemyPatroling.Get();
        return enemy.state == EnemyState::Patrol && patrol && !patrol->waiting && !enemy.is_Start_rotate;
    }

    // The wall's drawn cells are solid stone from edge to edge.
    static bool InDrawnWall(const Vector3& p) {
        constexpr float kMargin = 1.0f;
        return p.x < CellX(kWallLastColumn) + 2.5f + kMargin &&
               std::abs(p.z - CellZ(kWallRow)) < 2.5f + kMargin;
    }

    // Runs until `done` holds or the time is up; false when the time ran out.
    template <typename Done>
    bool Run(Enemy* enemy, float seconds, Watch& watch, Done done) {
        const float dt = runner.FrameTime();
        Vector3 last = enemy->transform()->position();
        Vector3 pen = last;
        float penned = 0.0f;
        for (float t = 0.0f; t < seconds; t += dt) {
            const EnemyPatroling* patrol = enemy->enemyPatroling.Get();
            const Vector3 target = patrol->targetPos;
            const bool walking = Walking(*enemy);
            runner.Frames(1);
            const Vector3 now = enemy->transform()->position();
            if (walking && Walking(*enemy)) {
                const Vector3 step = math::Horizontal(now - last);
                if (math::Magnitude(step) > 0.5f * dt) {
                    ++watch.walkingSamples;
                    if (math::Angle(math::Horizontal(enemy->transform()->forward()), step) > 45.0f)
                        ++watch.offFacingSamples;
                }
            }
            if (walking && patrol->targetPos != target) {
                if (math::Magnitude(math::Horizontal(target - now)) < EnemyPatroling::kReachDistance + 0.1f)
                    ++watch.arrivals;
                else
                    ++watch.redirects;
            }
            if (!Walking(*enemy) || math::Distance(now, pen) > Enemy::kStuckDistance) {
                pen = now;
                penned = 0.0f;
            } else {
                penned += dt;
                watch.longestPenned = std::max(watch.longestPenned, penned);
            }
            if (InDrawnWall(now)) ++watch.inWallFrames;
            watch.nearestToNoise = std::min(watch.nearestToNoise, math::Distance(now, kNoise));
            last = now;
            if (done()) return true;
        }
        return false;
    }

    LevelLoader* loader = nullptr;
};

TEST_F(EnemyTypesTest, EveryTypePatrolsFromPointToPointFacingWhereItWalks) {
    for (int type = 1; type <= kTypes; ++type) {
        SCOPED_TRACE("Enemy" + std::to_string(type));
        Enemy* enemy = Place(type, kStart);
        Watch watch;
        Run(enemy, 60.0f, watch, [] { return false; });
        EXPECT_GE(watch.arrivals, 4);
        EXPECT_LE(watch.redirects, 6) << "turned back again and again";
        EXPECT_LT(watch.longestPenned, 3.0f) << "walked on the spot";
        ASSERT_GT(watch.walkingSamples, 0);
        EXPECT_LT(static_cast<float>(watch.offFacingSamples) / static_cast<float>(watch.walkingSamples),
                  0.15f)
            << watch.offFacingSamples << " of " << watch.walkingSamples << " walking frames faced away";
        EXPECT_EQ(watch.inWallFrames, 0);
        engine::Destroy(enemy->gameObject());
        runner.Frames(1);
    }
}

// A shot heard across the wall: enemies that find paths run round the wall's end to it; the
// others walk straight at it, meet the wall and give up. Either way the patrol goes on.
TEST_F(EnemyTypesTest, EveryTypeGetsBackToItsPatrolAfterAShotAcrossAWall) {
    for (int type = 1; type <= kTypes; ++type) {
        SCOPED_TRACE("Enemy" + std::to_string(type));
        Enemy* enemy = Place(type, kStart);
        enemy->GetComponent<EnemyVision>()->Check_Far_Enemy_Alert(kNoise);
        ASSERT_EQ(enemy->state, EnemyState::VoiceFollow);
        Watch alerted;
        const bool back = Run(enemy, enemy->enemyInfo->far_Alert_Walk_Time + 5.0f, alerted,
                              [enemy] { return enemy->state == EnemyState::Patrol; });
        EXPECT_TRUE(back) << "still alerted at " << enemy->transform()->position().x << ", "
                          << enemy->transform()->position().z;
        if (enemy->enemyInfo->use_pathfind) {
            EXPECT_LT(alerted.nearestToNoise, Enemy::kReachDistance) << "did not find its way round the wall";
        }
        EXPECT_EQ(alerted.inWallFrames, 0);
        Watch after;
        Run(enemy, 15.0f, after, [] { return false; });
        EXPECT_GE(after.arrivals, 1) << "does not patrol after the alert";
        engine::Destroy(enemy->gameObject());
        runner.Frames(1);
    }
}

// The hero seen, then gone: the enemy fights, chases, and after its memory time patrols again.
TEST_F(EnemyTypesTest, EveryTypeChasesALostHeroAndReturnsToItsPatrol) {
    VisionTarget* hero = Hero(kStart + Vector3(0, 0, 6));
    for (int type = 1; type <= kTypes; ++type) {
        SCOPED_TRACE("Enemy" + std::to_string(type));
        hero->transform()->SetPosition(kStart + Vector3(0, 0, 6));
        Enemy* enemy = Place(type, kStart);
        Watch fight;
        ASSERT_TRUE(Run(enemy, 2.0f, fight, [enemy] { return enemy->state == EnemyState::Attack; }));
        hero->transform()->SetPosition(kHeroGone);
        Watch chase;
        EXPECT_TRUE(Run(enemy, 1.0f, chase, [enemy] { return enemy->state == EnemyState::Chase; }));
        EXPECT_TRUE(Run(enemy, enemy->enemyInfo->memory_duration + 3.0f, chase,
                        [enemy] { return enemy->state == EnemyState::Patrol; }));
        EXPECT_EQ(chase.inWallFrames, 0);
        Watch after;
        Run(enemy, 15.0f, after, [] { return false; });
        EXPECT_GE(after.arrivals, 1) << "does not patrol after the chase";
        engine::Destroy(enemy->gameObject());
        runner.Frames(1);
    }
}

}  // namespace
}  // namespace game

// Patrol destinations: nearest free cell with ties, points ahead, the yaw snap and the wall
// rules of the next-point choice, in a small walled scene.
#include "game/level/PathPointDecider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelLoader.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class PathPointDeciderTest : public ::testing::Test {
  protected:
    PathPointDeciderTest() {
        scene.MakeCurrent();
        LevelLayers::Register_Names();
        loader = LevelLoaderSetup::Create_Level_Loader();
        walker = GameObject::Create("Walker");
        runner.Frames(1);
    }

    // A box standing on the floor (y 0 to 3), as the level's walls and crates do.
    void Box(const Vector3& centre, const Vector3& size, const char* tag) {
        GameObject* box = GameObject::Create(tag);
        box->tag = tag;
        box->layer = LevelLayers::kWall;
        box->transform()->SetPosition({centre.x, 1.5f, centre.z});
        box->AddComponent<engine::BoxCollider>()->size = {size.x, 3.0f, size.z};
    }

    void Settle() { runner.Frames(1); }

    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    LevelLoader* loader = nullptr;
    GameObject* walker = nullptr;
};

TEST_F(PathPointDeciderTest, NearestFreeCellKeepsTheFirstOfEqualOnesAndSkipsIgnoredOnes) {
    ExpectNear(PathPointDecider::Find_Nearest_Position({3, 0, 3}), {0, 0, 0});

    loader->BlankSpacePoint = {{10, 0, 0}, {-10, 0, 0}, {0, 0, 20}};
    ExpectNear(PathPointDecider::Find_Nearest_Position({0, 0, 0}), {10, 0, 0});
    loader->BlankSpacePoint = {{-10, 0, 0}, {10, 0, 0}, {0, 0, 20}};
    ExpectNear(PathPointDecider::Find_Nearest_Position({0, 0, 0}), {-10, 0, 0});

    ExpectNear(PathPointDecider::Find_Nearest_Position({0, 0, 0}, {{-10, 0, 0}}), {10, 0, 0});
    ExpectNear(PathPointDecider::Find_Nearest_Position({0, 0, 0}, loader->BlankSpacePoint), {0, 0, 0});
}

TEST_F(PathPointDeciderTest, AheadPointTurnsClockwiseAndShortDistancesRunOutOfTries) {
    walker->transform()->SetPosition({1, 0, 1});
    ExpectNear(PathPointDecider::Get_Ahed_Point(0, 10, walker->transform()), {1, 0, 11});
    ExpectNear(PathPointDecider::Get_Ahed_Point(90, 10, walker->transform()), {11, 0, 1});
    ExpectNear(PathPointDecider::Get_Ahed_Point(180, 30, walker->transform()), {1, 0, -29});

    // Never 5 away: all 50 tries are used and the last one is 490 degrees further round.
    const Vector3 shortStep = PathPointDecider::Get_Ahed_Point(0, 3, walker->transform());
    const float turned = glm::radians(490.0f);
    ExpectNear(shortStep, {1 + 3 * std::sin(turned), 0, 1 + 3 * std::cos(turned)});
    ExpectNear(PathPointDecider::destination, shortStep);
}

TEST_F(PathPointDeciderTest, DirectionsAndTheirTurns) {
    walker->transform()->SetEulerAngles({0, 90, 0});
    const struct {
        int direction;
        Vector3 vector;
        float turn;
    } cases[] = {{0, {1, 0, 0}, 0},
                 {1, {0, 0, -1}, 90},
                 {2, {0, 0, 1}, 270},
                 {3, {-1, 0, 0}, 180},
                 {7, {-1, 0, 0}, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        ExpectNear(PathPointDecider::Get_Direction_Point(c.direction, walker->transform()), c.vector);
        EXPECT_EQ(PathPointDecider::numb, c.direction);
        EXPECT_FLOAT_EQ(PathPointDecider::Get_Target_Dir(), c.turn);
    }
}

TEST_F(PathPointDeciderTest, NextPointSnapsTheYawToAQuarterTurnHalvesToEven) {
    const struct {
        float before;
        float after;
    } cases[] = {{45, 0}, {135, 180}, {225, 180}, {315, 0}, {100, 90}, {260, 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        walker->transform()->SetEulerAngles({0, c.before, 0});
        PathPointDecider::Get_Next_Point(walker->transform());
        EXPECT_NEAR(walker->transform()->eulerAngles().y, c.after, 1e-2f);
    }
}

TEST_F(PathPointDeciderTest, WallsCloseOnEverySideSendTheWalkerBehindItself) {
    // Walls 3 away on all four sides: each hit's nearest free cell is the walker's own.
    Box({0, 0, 3.5f}, {10, 0, 1}, "Wall");
    Box({0, 0, -3.5f}, {10, 0, 1}, "OuterWall");
    Box({3.5f, 0, 0}, {1, 0, 6}, "Wall");
    Box({-3.5f, 0, 0}, {1, 0, 6}, "Wall");
    Settle();
    loader->BlankSpacePoint = {{0, 0, 0}, {0, 0, -30}, {0, 0, 40}};
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        walker->transform()->SetEulerAngles({0, 0, 0});
        ExpectNear(PathPointDecider::Get_Next_Point(walker->transform()), {0, 0, -30});
    }
}

TEST_F(PathPointDeciderTest, WallHitFarEnoughAwayIsTakenAndOtherObstaclesAlwaysAre) {
    // Only forward is open to a wall-free cell far away; right and left are walled close by,
    // back is a crate-like obstacle right behind (not a wall).
    Box({0, 0, 12}, {10, 0, 1}, "Wall");
    Box({3.5f, 0, 0}, {1, 0, 6}, "Wall");
    Box({-3.5f, 0, 0}, {1, 0, 6}, "Wall");
    Settle();
    loader->BlankSpacePoint = {{0, 0, 0}, {0, 0, 10}};
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        walker->transform()->SetEulerAngles({0, 0, 0});
        ExpectNear(PathPointDecider::Get_Next_Point(walker->transform()), {0, 0, 10});
    }

    GameObject* crate = GameObject::Create("Crate");
    crate->layer = LevelLayers::kCover;
    crate->transform()->SetPosition({0, 0.8f, 2});
    crate->AddComponent<engine::BoxCollider>()->size = {10, 1.6f, 1};
    Settle();
    walker->transform()->SetEulerAngles({0, 0, 0});
    // Forward is tried among the first three and meets the crate: the walker's own cell counts.
    loader->BlankSpacePoint = {{0, 0, 0}, {0, 0, 10}};
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        walker->transform()->SetEulerAngles({0, 0, 0});
        ExpectNear(PathPointDecider::Get_Next_Point(walker->transform()), {0, 0, 0});
    }
}

TEST_F(PathPointDeciderTest, OpenDirectionWalksTenToTwentyFiveAhead) {
    // The walker's own cell first: the side walls' hits snap to it, too close to count.
    loader->BlankSpacePoint = {{0, 0, 0}};
    for (int i = 1; i <= 6; ++i)
        loader->BlankSpacePoint.push_back({0, 0, 5.0f * static_cast<float>(i)});
    Box({3.5f, 0, 0}, {1, 0, 6}, "Wall");
    Box({-3.5f, 0, 0}, {1, 0, 6}, "Wall");
    Settle();
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        walker->transform()->SetEulerAngles({0, 0, 0});
        const Vector3 next = PathPointDecider::Get_Next_Point(walker->transform());
        EXPECT_GE(next.z, 10.0f);
        EXPECT_LE(next.z, 25.0f);
    }
}

}  // namespace
}  // namespace game

/*
 * Checks that navigation components work on scene objects: a surface builds its mesh from floor
 * and wall sources placed below it, and agents move their own objects over that mesh. The fixture
 * builds the room before each test, and a headless runner then advances the scene, since agents
 * walk only while frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

using namespace engine;

namespace {

// A 40 × 40 room with a wall across its middle that leaves a gap at the top.
class NavComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* level = GameObject::Create("Level");
        surface = level->AddComponent<NavMeshSurface>();
        GameObject* floor = GameObject::Create("Floor", level->transform());
        // Boxes are centred on their object, so the 40 × 40 floor spans 0 to 40 on x and z. The
        // wall below spans x 19 to 21 and z 0 to 30, leaving z 30 to 40 open.
        floor->transform()->SetPosition({20, 0, 20});
        auto* floorSource = floor->AddComponent<NavMeshSource>();
        floorSource->kind = NavMeshSource::Kind::Floor;
        floorSource->size = {40, 0, 40};
        GameObject* wall = GameObject::Create("Wall", level->transform());
        wall->transform()->SetPosition({20, 2, 15});
        wall->transform()->SetLocalScale({2, 1, 1});  // scale counts: a 2 × 4 × 30 box
        wall->AddComponent<NavMeshSource>()->size = {1, 4, 30};
        ASSERT_TRUE(surface->BuildNavMesh().Ok());
    }

    NavMeshAgent* MakeAgent(const Vector3& at) {
        // The position is set before the agent is added, so the agent starts out at the requested
        // place.
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition(at);
        auto* agent = hero->AddComponent<NavMeshAgent>();
        agent->SetSpeed(10);
        agent->SetAcceleration(40);
        return agent;
    }

    Scene scene;
    NavMeshSurface* surface = nullptr;
};

}  // namespace

TEST_F(NavComponentsTest, AgentWalksItsObjectAroundTheWall) {
    NavMeshAgent* agent = MakeAgent({10, 0, 5});
    ASSERT_TRUE(agent->SetDestination({30, 0, 5}));
    EXPECT_TRUE(agent->hasPath());
    // The straight line is 20 long, but going up to z = 30 and back down takes more than 25 each
    // way.
    EXPECT_GT(agent->remainingDistance(), 40.0f);  // the way round, not straight through
    HeadlessRunner runner(scene);
    bool crossedAboveTheWall = false;
    runner.RunUntil(
        [&] {
            const Vector3 p = agent->transform()->position();
            // Assigned afresh in each frame spent over the wall's width, so the last such frame
            // decides. A walk straight through at z = 5 would leave it false.
            if (p.x > 19 && p.x < 21) crossedAboveTheWall = p.z > 29;
            return glm::distance(p, Vector3(30, 0, 5)) < 0.5f;
        },
        60 * 20);
    EXPECT_TRUE(crossedAboveTheWall);
    EXPECT_NEAR(agent->transform()->position().x, 30, 0.5f);
    // It faces where it last walked: down the far side of the wall, towards -z.
    EXPECT_LT(agent->transform()->forward().z, -0.5f);
}

TEST_F(NavComponentsTest, DisabledAgentStaysAndCopiesGetTheirOwnAgent) {
    NavMeshAgent* agent = MakeAgent({10, 0, 5});
    // Straight up the agent's own side of the wall, so it is still on its way when it is disabled
    // after ten frames.
    ASSERT_TRUE(agent->SetDestination({10, 0, 35}));
    HeadlessRunner runner(scene);
    runner.Frames(10);
    agent->SetEnabled(false);
    const Vector3 stopped = agent->transform()->position();
    EXPECT_FALSE(agent->hasPath());
    runner.Frames(30);
    EXPECT_EQ(agent->transform()->position(), stopped);

    GameObject* copy = Instantiate(agent->gameObject(), Vector3(5, 0, 5), math::Identity());
    auto* copied = copy->GetComponent<NavMeshAgent>();
    EXPECT_FALSE(copied->enabled());  // copies keep the disabled state
    // Enabling must give the copy a working agent at once, because a destination is set with no
    // frame in between. The original staying put shows the two do not share one.
    copied->SetEnabled(true);
    ASSERT_TRUE(copied->SetDestination({5, 0, 30}));
    runner.Frames(60);
    EXPECT_GT(copy->transform()->position().z, 10);
    EXPECT_EQ(agent->transform()->position(), stopped);
}

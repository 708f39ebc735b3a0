/*
 * Tests the crowd that steers agents over a navigation mesh: path finding, arrival, refused goals,
 * mesh rebuilds, and the lifetime of agents and mesh. Agents are addressed through handles; a
 * destination gives a path at once, and repeated Update calls with a fixed frame time move the
 * agent along it. The crowd refers to a mesh owned by the test and has to follow that mesh when it
 * is built, rebuilt or destroyed. Most rooms are a square floor with walls added as obstacle
 * boxes.
 */
#include "engine/nav/NavCrowd.h"

#include "NavTestRooms.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace {

using navtest::AddWallWithDoor;
using navtest::Floor;
using navtest::InsideFootprint;
using navtest::Wall;

constexpr float kFrame = 1.0f / 60.0f;

// Leaves height out, so a mesh surface slightly above or below the y = 0 used for goals does not
// count as distance.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Runs frames until the agent has arrived or the time is up; each frame may check the agent first.
bool WalkUntilArrived(NavCrowd& crowd, NavAgentHandle agent, float seconds,
                      const std::function<void()>& eachFrame = {}) {
    // The callback runs after Update and before the arrival check, so it also sees the frame in
    // which the agent arrives, and a position it syncs counts for that check.
    for (float t = 0.0f; t < seconds; t += kFrame) {
        crowd.Update(kFrame);
        if (eachFrame) eachFrame();
        if (crowd.HasArrived(agent)) return true;
    }
    return false;
}

// A 30 x 30 room split by a wall at x = 15 that leaves a gap at the top.
class NavCrowdRoom : public ::testing::Test {
  protected:
    void SetUp() override {
        NavMeshBuildInput input = Floor(30.0f);
        input.AddObstacleBox(wall);
        ASSERT_TRUE(mesh.Build(input).Ok());
    }

    const NavObstacleBox wall = Wall({15.0f, 0.0f}, {15.0f, 22.0f}, 1.0f);
    NavMesh mesh;
    // Declared after the mesh, so it is constructed later and destroyed earlier than the mesh it
    // refers to. The mesh is still unbuilt at this point; SetUp builds it afterwards.
    NavCrowd crowd{mesh};
    const glm::vec3 start{5.0f, 0.0f, 5.0f};
    const glm::vec3 goal{25.0f, 0.0f, 5.0f};
};

// One parameter set for the stopping test. PrintTo makes a failing case show its values instead of
// raw bytes.
struct Approach {
    float speed;
    float stoppingDistance;
    friend void PrintTo(const Approach& a, std::ostream* os) {
        *os << "speed " << a.speed << ", stopping distance " << a.stoppingDistance;
    }
};

class NavCrowdStopping : public NavCrowdRoom, public ::testing::WithParamInterface<Approach> {};

TEST_P(NavCrowdStopping, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    NavAgentParams params;
    params.maxSpeed = GetParam().speed;
    params.stoppingDistance = GetParam().stoppingDistance;
    const NavAgentHandle agent = crowd.AddAgent(start, params);
    ASSERT_TRUE(crowd.SetDestination(agent, goal));
    ASSERT_TRUE(crowd.HasPath(agent)) << "the path is known as soon as the destination is set";
    const std::vector<glm::vec3> corners = crowd.PathCorners(agent);
    // Start, at least one turn at the wall's end, and goal.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Horizontal(corners.front(), crowd.Position(agent)), 0.01f);
    EXPECT_LT(Horizontal(corners.back(), goal), 0.01f);
    const float firstRemaining = crowd.RemainingDistance(agent);
    EXPECT_GT(firstRemaining, 30.0f) << "the way round the wall is longer than the straight line";

    float lastRemaining = firstRemaining;
    float speedBeforeStop = 0.0f;
    float walked = 0.0f;
    const bool arrived = WalkUntilArrived(crowd, agent, 40.0f, [&] {
        walked += kFrame;
        EXPECT_FALSE(InsideFootprint(wall, crowd.Position(agent), 0.5f));
        // The path is gone in the arrival frame, so the last values kept are those from the final
        // frame still under way. Without this check the speed before stopping would read as the
        // speed after it.
        if (crowd.HasPath(agent)) {
            // The small slack allows for steering that strays slightly from the shortest line;
            // beyond that the remaining way must not grow.
            EXPECT_LE(crowd.RemainingDistance(agent), lastRemaining + 0.05f);
            lastRemaining = crowd.RemainingDistance(agent);
            speedBeforeStop = glm::length(crowd.Velocity(agent));
        }
    });
    ASSERT_TRUE(arrived);
    // Full speed all the way, plus what speeding up and braking cost: no crawl over the last stretch.
    const float ideal = (firstRemaining - params.stoppingDistance) / params.maxSpeed;
    // Speeding up evenly from rest loses half of maxSpeed / maxAcceleration against full speed,
    // and braking loses the other half, so the two together cost one such quotient. One second is
    // left as leeway.
    EXPECT_LT(walked, ideal + params.maxSpeed / params.maxAcceleration + 1.0f);
    EXPECT_LT(speedBeforeStop, 1.5f) << "the agent should brake, not halt from full speed";

    const float distance = Horizontal(crowd.Position(agent), goal);
    // For a stopping distance of 2.5 the agent has to end between 2.25 and 2.6 from the goal.
    EXPECT_LE(distance, params.stoppingDistance + 0.1f);
    EXPECT_GE(distance, params.stoppingDistance - 0.25f) << "stopped short of where it could have";
    EXPECT_FALSE(crowd.HasPath(agent));
    EXPECT_TRUE(crowd.PathCorners(agent).empty());
    EXPECT_FLOAT_EQ(crowd.RemainingDistance(agent), 0.0f);

    // One more second of frames shows that the agent rests after arriving and does not drift or
    // start again.
    const glm::vec3 stoppedAt = crowd.Position(agent);
    for (int i = 0; i < 60; ++i)
        crowd.Update(kFrame);
    EXPECT_LT(glm::distance(crowd.Position(agent), stoppedAt), 0.01f)
        << "the agent kept moving after arriving";
    EXPECT_LT(glm::length(crowd.Velocity(agent)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Approaches, NavCrowdStopping,
                         ::testing::Values(Approach{2.0f, 0.0f}, Approach{6.0f, 2.5f}),
                         [](const ::testing::TestParamInfo<Approach>& param) {
                             // Test names may not contain a decimal point, so the distance is
                             // written in tenths: the two cases become Speed2Stop0 and
                             // Speed6Stop25.
                             return "Speed" + std::to_string(static_cast<int>(param.param.speed)) + "Stop" +
                                    std::to_string(static_cast<int>(param.param.stoppingDistance * 10.0f));
                         });

TEST(NavCrowd, DestinationInAClosedRoomIsRefused) {
    NavMeshBuildInput input = Floor(40.0f);
    // The four walls join corner to corner into a closed square from 20 to 32 on both axes. The
    // first pair names its type so the others can be plain braces.
    for (const auto& [from, to] : {std::pair{glm::vec2{20, 20}, glm::vec2{32, 20}},
                                   {{32, 20}, {32, 32}},
                                   {{32, 32}, {20, 32}},
                                   {{20, 32}, {20, 20}}}) {
        input.AddObstacleBox(Wall(from, to, 1.0f));
    }
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());
    NavCrowd crowd(mesh);
    const NavAgentHandle agent = crowd.AddAgent({5.0f, 0.0f, 5.0f}, {});
    ASSERT_TRUE(crowd.SetDestination(agent, {10.0f, 0.0f, 5.0f}));

    // The point lies in the middle of the closed square: there is floor under it, but no way in
    // from the agent's side.
    EXPECT_FALSE(crowd.SetDestination(agent, {26.0f, 0.0f, 26.0f}));
    EXPECT_TRUE(crowd.HasPath(agent)) << "a refused destination leaves the current path alone";
    EXPECT_LT(Horizontal(crowd.Destination(agent), {10.0f, 0.0f, 5.0f}), 0.01f);
}

class NavCrowdDoorway : public ::testing::TestWithParam<float> {};

// A hero-sized agent walks through a doorway one cell (5) wide less the thickness of the walls.
TEST_P(NavCrowdDoorway, HeroPassesAOneCellDoorway) {
    const float thickness = GetParam();
    NavMeshBuildInput input = Floor(30.0f);
    // The opening is 4 wide for walls 1 thick and 3.5 wide for walls 1.5 thick.
    AddWallWithDoor(input, 30.0f, 15.0f, thickness, 15.0f, 5.0f - thickness);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());
    NavCrowd crowd(mesh);
    NavAgentParams hero;
    // Taken from the mesh settings so the agent is as wide as the clearance the mesh was built
    // with. A wider one could be given paths it does not fit through.
    hero.radius = mesh.Settings().agentRadius;
    hero.maxSpeed = 6.0f;
    const NavAgentHandle agent = crowd.AddAgent({5.0f, 0.0f, 8.0f}, hero);
    // The straight line from the start crosses x = 15 at z = 15, so the agent goes through the
    // wall line on a slant.
    const glm::vec3 goal{25.0f, 0.0f, 22.0f};
    ASSERT_TRUE(crowd.SetDestination(agent, goal));
    ASSERT_TRUE(WalkUntilArrived(crowd, agent, 20.0f));
    EXPECT_LT(Horizontal(crowd.Position(agent), goal), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(WallThickness, NavCrowdDoorway, ::testing::Values(1.0f, 1.5f));

TEST_F(NavCrowdRoom, AgentsSurviveARebuildAndKeepTheirDestination) {
    const NavAgentHandle walker = crowd.AddAgent(start, {});
    ASSERT_TRUE(crowd.SetDestination(walker, goal));
    // Two seconds of walking, so the rebuild meets an agent in motion, away from its start.
    for (int i = 0; i < 120; ++i)
        crowd.Update(kFrame);
    const glm::vec3 before = crowd.Position(walker);

    // The wall now closes the top and leaves the bottom open: the agent must turn back.
    NavMeshBuildInput input = Floor(30.0f);
    input.AddObstacleBox(Wall({15.0f, 6.0f}, {15.0f, 30.0f}, 1.0f));
    // No Update follows before the checks below, so position, path and destination must already be
    // right for the new mesh when they are asked for.
    ASSERT_TRUE(mesh.Build(input).Ok());

    ASSERT_TRUE(crowd.Contains(walker));
    EXPECT_LT(glm::distance(crowd.Position(walker), before), 0.1f);
    ASSERT_TRUE(crowd.HasPath(walker));
    const std::vector<glm::vec3> corners = crowd.PathCorners(walker);
    EXPECT_LT(Horizontal(corners.back(), goal), 0.01f);
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](const glm::vec3& c) {
        return c.z < 6.0f && c.x > 13.0f;
    })) << "the path should use the new opening";
    EXPECT_TRUE(WalkUntilArrived(crowd, walker, 20.0f));
}

TEST(NavCrowd, AgentAddedBeforeTheFirstBuildJoinsTheMesh) {
    NavMesh mesh;
    NavCrowd crowd(mesh);
    const NavAgentHandle agent = crowd.AddAgent({5.0f, 0.0f, 5.0f}, {});
    // The handle is usable before there is a mesh, but the agent stands on nothing and cannot be
    // given a destination.
    EXPECT_FALSE(crowd.IsOnMesh(agent));
    EXPECT_FALSE(crowd.SetDestination(agent, {15.0f, 0.0f, 15.0f}));

    ASSERT_TRUE(mesh.Build(Floor(20.0f)).Ok());
    // The build alone puts the waiting agent on the mesh; it is not added again and no frame has
    // run.
    EXPECT_TRUE(crowd.IsOnMesh(agent));
    ASSERT_TRUE(crowd.SetDestination(agent, {15.0f, 0.0f, 15.0f}));
    EXPECT_TRUE(WalkUntilArrived(crowd, agent, 10.0f));
}

TEST(NavCrowd, CrowdOutlivingItsMeshKeepsItsAgentsOffTheMesh) {
    // Held by pointer so the test can destroy the mesh while the crowd lives on, the reverse of
    // the fixture's order.
    auto mesh = std::make_unique<NavMesh>();
    ASSERT_TRUE(mesh->Build(Floor(20.0f)).Ok());
    NavCrowd crowd(*mesh);
    const NavAgentHandle agent = crowd.AddAgent({5.0f, 0.0f, 5.0f}, {});
    ASSERT_TRUE(crowd.SetDestination(agent, {15.0f, 0.0f, 15.0f}));
    for (int i = 0; i < 30; ++i)
        crowd.Update(kFrame);
    const glm::vec3 at = crowd.Position(agent);

    mesh.reset();
    // With the mesh gone, Update must leave the agent exactly where it was. Its path is dropped
    // and new destinations are refused, but its position can still be read.
    crowd.Update(kFrame);
    EXPECT_EQ(crowd.Position(agent), at);
    EXPECT_FALSE(crowd.IsOnMesh(agent));
    EXPECT_FALSE(crowd.HasPath(agent));
    EXPECT_FALSE(crowd.SetDestination(agent, {15.0f, 0.0f, 15.0f}));
}

TEST_F(NavCrowdRoom, OwnerMovedAgentStaysPutUntilSynced) {
    NavAgentParams params;
    // The crowd still computes velocity and a next position for such an agent, but leaves the move
    // itself to the owner, who reports it through SyncPosition.
    params.ownerMoves = true;
    const NavAgentHandle agent = crowd.AddAgent(start, params);
    ASSERT_TRUE(crowd.SetDestination(agent, goal));
    const glm::vec3 placed = crowd.Position(agent);
    crowd.Update(kFrame);
    crowd.Update(kFrame);
    EXPECT_EQ(crowd.Position(agent), placed);
    EXPECT_GT(glm::length(crowd.Velocity(agent)), 0.0f);
    EXPECT_GT(glm::distance(crowd.NextPosition(agent), placed), 0.0f);

    // The owner follows the agent's steering itself, as a physics-driven object would.
    const bool arrived = WalkUntilArrived(crowd, agent, 20.0f, [&] {
        // Moves one frame along the velocity that Update has just computed. Without this call the
        // agent would stay at its start and never arrive.
        crowd.SyncPosition(agent, crowd.Position(agent) + crowd.Velocity(agent) * kFrame);
    });
    ASSERT_TRUE(arrived);
    EXPECT_LT(Horizontal(crowd.Position(agent), goal), 0.1f);
}

TEST_F(NavCrowdRoom, RemovedAgentHandleNeverReachesItsSuccessor) {
    const NavAgentHandle first = crowd.AddAgent(start, {});
    crowd.RemoveAgent(first);
    const NavAgentHandle second = crowd.AddAgent({8.0f, 0.0f, 8.0f}, {});
    // Both handles have the same index, so the index alone cannot tell them apart; the old handle
    // must still be recognised as stale.
    EXPECT_EQ(second.index, first.index) << "the slot is reused";
    EXPECT_FALSE(crowd.Contains(first));
    EXPECT_FALSE(crowd.SetDestination(first, goal));
    // The destination sent through the old handle must not have reached the new agent in the same
    // slot.
    EXPECT_FALSE(crowd.HasPath(second));
    EXPECT_EQ(crowd.Agents().size(), 1u);
}

}  // namespace
}  // namespace engine

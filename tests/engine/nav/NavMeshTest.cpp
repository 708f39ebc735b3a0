/*
 * Builds navigation meshes from small floor-and-wall layouts and checks paths, nearest-point
 * samples, rebuilds and debug drawing against geometry worked out by hand. A test fills a
 * NavMeshBuildInput, builds a mesh from it, asserts that the build succeeded and then queries the
 * mesh. Path tests turn the returned corners into closely spaced points with Trace and hand these
 * to InsideFootprint, because two corners can both be clear of a box while the segment between
 * them cuts through it.
 */
#include "engine/nav/NavMesh.h"

#include "NavTestRooms.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace engine {
namespace {

using navtest::AddWallWithDoor;
using navtest::Floor;
using navtest::InsideFootprint;
using navtest::Wall;

// Every point along the corners, a tenth of a unit apart.
std::vector<glm::vec3> Trace(const std::vector<glm::vec3>& corners) {
    // Each segment adds its own start (t = 0) and leaves its end to the next segment, so the final
    // corner has to be appended after the loop. An empty path gives no points and a single corner
    // gives itself.
    std::vector<glm::vec3> points;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float length = glm::distance(corners[i - 1], corners[i]);
        // Two equal corners have length 0, so the loop body is skipped and t / length does not
        // divide by zero.
        for (float t = 0.0f; t < length; t += 0.1f)
            points.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * (t / length));
    }
    if (!corners.empty()) points.push_back(corners.back());
    return points;
}

TEST(NavMesh, PathGoesAroundAWallAndKeepsClearOfIt) {
    NavMeshBuildInput input = Floor(30.0f);
    // The wall covers z = 0 to 22 of a floor 30 deep, so the straight line at z = 5 is blocked and
    // the only way round is the gap from z = 22 to 30.
    const NavObstacleBox wall = Wall({15.0f, 0.0f}, {15.0f, 22.0f}, 1.0f);
    input.AddObstacleBox(wall);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());

    const NavPath path = mesh.FindPath({5.0f, 0.0f, 5.0f}, {25.0f, 0.0f, 5.0f});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // Start, end and at least one turn; two corners would mean a straight line through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.back().x, 25.0f, 0.01f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.01f);
    // One cell less than the agent radius, as the edge of the mesh follows the voxel grid and may
    // lie a little closer to the wall than the exact radius.
    const float clearance = mesh.Settings().agentRadius - mesh.Settings().cellSize;
    for (const glm::vec3& point : Trace(path.corners)) {
        EXPECT_FALSE(InsideFootprint(wall, point, clearance)) << point.x << ", " << point.z;
        EXPECT_NEAR(point.y, 0.0f, 0.05f) << "the mesh should lie on the floor";
    }
}

TEST(NavMesh, NoPathLeadsIntoAClosedRoom) {
    NavMeshBuildInput input = Floor(40.0f);
    // Four walls run corner to corner around the square from (20, 20) to (32, 32). The first
    // element is spelled out as a pair because the list's element type is deduced from it; the
    // bare braces after it are then converted to that type.
    for (const auto& [from, to] : {std::pair{glm::vec2{20, 20}, glm::vec2{32, 20}},
                                   {{32, 20}, {32, 32}},
                                   {{32, 32}, {20, 32}},
                                   {{20, 32}, {20, 20}}}) {
        input.AddObstacleBox(Wall(from, to, 1.0f));
    }
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());

    const NavPath in = mesh.FindPath({5.0f, 0.0f, 5.0f}, {26.0f, 0.0f, 26.0f});
    // The target lies on floor that cannot be reached, so the path is Partial: it still has
    // corners, but must end outside the room.
    EXPECT_EQ(in.status, NavPathStatus::Partial);
    ASSERT_FALSE(in.corners.empty());
    const glm::vec3 end = in.corners.back();
    EXPECT_FALSE(end.x > 20.0f && end.x < 32.0f && end.z > 20.0f && end.z < 32.0f);

    // With both ends inside the room the path completes, which shows that the Partial result above
    // comes from the walls and not from missing mesh around the target.
    EXPECT_EQ(mesh.FindPath({24.0f, 0.0f, 24.0f}, {28.0f, 0.0f, 28.0f}).status, NavPathStatus::Complete)
        << "the room itself is walkable";
}

// The parameter is the turn of the box about the y axis, in degrees.
class NavMeshBoxInside : public ::testing::TestWithParam<float> {};

// Recast leaves the floor inside a closed box with headroom up to the box's top; the box must carve it.
TEST_P(NavMeshBoxInside, IsNeverWalkable) {
    NavMeshBuildInput input = Floor(40.0f);
    NavObstacleBox box;
    // The box stands on the floor from y = 0 to 4 and covers 10 by 10 units, with its centre 2
    // above the floor.
    box.center = {20.0f, 2.0f, 20.0f};
    box.halfExtents = {5.0f, 2.0f, 5.0f};
    box.rotation = glm::angleAxis(glm::radians(GetParam()), glm::vec3(0.0f, 1.0f, 0.0f));
    input.AddObstacleBox(box);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());

    EXPECT_FALSE(mesh.SamplePosition(box.center, 2.0f).has_value());
    // The sides are 5 from the centre at any turn, so a search of 3 could only find floor beneath
    // the box.
    EXPECT_FALSE(mesh.SamplePosition({20.0f, 0.0f, 20.0f}, 3.0f).has_value());
    // A search of 10 reaches past the corners, which are about 7.07 from the centre, so open floor
    // must be found and must lie outside the box.
    const std::optional<glm::vec3> nearest = mesh.SamplePosition({20.0f, 0.0f, 20.0f}, 10.0f);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_FALSE(InsideFootprint(box, *nearest, 0.0f));

    const NavPath path = mesh.FindPath({3.0f, 0.0f, 3.0f}, {20.0f, 0.0f, 20.0f});
    // The target is under the box and the status is left open; what matters is that the path has
    // points to check and that none of them is inside.
    ASSERT_FALSE(path.corners.empty());
    for (const glm::vec3& point : Trace(path.corners))
        EXPECT_FALSE(InsideFootprint(box, point, 0.0f));
}

// At 0 and 90 degrees the square footprint is the same, but the box's local x and z swap; at 30
// degrees its sides run at a slant to the world axes.
INSTANTIATE_TEST_SUITE_P(Rotations, NavMeshBoxInside, ::testing::Values(0.0f, 90.0f, 30.0f));

// One doorway case; passable says whether an agent with the default settings should get through.
struct Doorway {
    float wallThickness;
    float width;
    bool passable;
    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in
    // failure messages.
    friend void PrintTo(const Doorway& d, std::ostream* os) {
        *os << d.width << " wide in a wall " << d.wallThickness << " thick";
    }
};

class NavMeshDoorway : public ::testing::TestWithParam<Doorway> {};

// The default agent size must fit a doorway one grid cell (5) wide minus the wall's thickness.
TEST_P(NavMeshDoorway, OpensForTheDefaultAgentOnlyWhenWideEnough) {
    const Doorway door = GetParam();
    NavMeshBuildInput input = Floor(30.0f);
    // The wall stands at x = 15 with the door centred on z = 15, so the path below runs straight
    // through the middle of it. A width of 4 leaves wall from z = 0 to 13 and from 17 to 30.
    AddWallWithDoor(input, 30.0f, 15.0f, door.wallThickness, 15.0f, door.width);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());
    // If the agent does not fit, the wall splits the floor in two and the far side can only be
    // approached, hence Partial and not Failed.
    const NavPathStatus expected = door.passable ? NavPathStatus::Complete : NavPathStatus::Partial;
    EXPECT_EQ(mesh.FindPath({5.0f, 0.0f, 15.0f}, {25.0f, 0.0f, 15.0f}).status, expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, NavMeshDoorway,
                         ::testing::Values(Doorway{1.0f, 4.0f, true}, Doorway{1.5f, 3.5f, true},
                                           Doorway{1.0f, 1.5f, false}),
                         [](const ::testing::TestParamInfo<Doorway>& param) {
                             // Test names may hold only letters, digits and underscores, so sizes
                             // are written in tenths: width 3.5 in a wall 1.5 thick becomes
                             // Width35Wall15. Names must also differ between cases.
                             return "Width" + std::to_string(static_cast<int>(param.param.width * 10.0f)) +
                                    "Wall" +
                                    std::to_string(static_cast<int>(param.param.wallThickness * 10.0f));
                         });

TEST(NavMesh, RebuildReplacesTheMesh) {
    NavMesh mesh;
    // The wall runs the full depth of the floor, so left and right start out on separate pieces of
    // mesh.
    NavMeshBuildInput closed = Floor(30.0f);
    closed.AddObstacleBox(Wall({15.0f, 0.0f}, {15.0f, 30.0f}, 1.0f));
    ASSERT_TRUE(mesh.Build(closed).Ok());
    const glm::vec3 left{5.0f, 0.0f, 15.0f};
    const glm::vec3 right{25.0f, 0.0f, 15.0f};
    EXPECT_EQ(mesh.FindPath(left, right).status, NavPathStatus::Partial);

    NavMeshBuildInput open = Floor(30.0f);
    AddWallWithDoor(open, 30.0f, 15.0f, 1.0f, 15.0f, 4.0f);
    ASSERT_TRUE(mesh.Build(open).Ok());
    EXPECT_EQ(mesh.FindPath(left, right).status, NavPathStatus::Complete);

    // This floor ends at x = 10, so a sample within 1 of x = 25 could only come from an earlier
    // mesh.
    ASSERT_TRUE(mesh.Build(Floor(10.0f)).Ok());
    EXPECT_FALSE(mesh.SamplePosition(right, 1.0f).has_value()) << "floor of the previous mesh remains";

    // A failed build must also drop the mesh that was there: the two points queried below lie on
    // the 10 by 10 floor of the last successful build.
    const NavMeshBuildResult failed = mesh.Build(NavMeshBuildInput{});
    EXPECT_EQ(failed.status, NavBuildStatus::NoFloor);
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_EQ(mesh.FindPath({2.0f, 0.0f, 2.0f}, {8.0f, 0.0f, 8.0f}).status, NavPathStatus::Failed);
}

TEST(NavMesh, DebugDrawCoversTheWalkableFloorOnce) {
    NavMeshBuildInput input = Floor(20.0f);
    input.AddObstacleBox(Wall({10.0f, 0.0f}, {10.0f, 12.0f}, 1.0f));
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input).Ok());

    float area = 0.0f;
    int boundaries = 0;
    std::vector<std::pair<glm::vec3, glm::vec3>> shared;
    NavDebugSink sink;
    sink.triangle = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        // Half the length of the cross product is the triangle's area, so floor drawn twice would
        // push the sum above the upper bound below.
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    };
    sink.line = [&](const glm::vec3& a, const glm::vec3& b, NavDebugLine kind) {
        if (kind == NavDebugLine::MeshBoundary) ++boundaries;
        if (kind == NavDebugLine::PolygonEdge) shared.emplace_back(a, b);
    };
    mesh.DebugDraw(sink);

    // The floor less a band of one radius (up to two cells more, for the floor's edge and voxel
    // rounding) along its edges and around the wall.
    const float r = mesh.Settings().agentRadius;
    const float loose = r + 2.0f * mesh.Settings().cellSize;
    // The floor shrinks by r on each side and the wall grows by r on each side. The grown wall
    // reaches z = 12 + r and the shrunken floor starts at z = r, which makes an overlap 12 long;
    // taking off only 12 - r leaves some slack in the upper bound.
    EXPECT_LE(area, (20.0f - 2.0f * r) * (20.0f - 2.0f * r) - (1.0f + 2.0f * r) * (12.0f - r));
    EXPECT_GE(area, (20.0f - 2.0f * loose) * (20.0f - 2.0f * loose) - (1.0f + 2.0f * loose) * 12.0f);
    // A plain square already has four boundary edges; the notch around the wall must add more.
    EXPECT_GT(boundaries, 4);
    for (std::size_t i = 0; i < shared.size(); ++i) {
        for (std::size_t j = i + 1; j < shared.size(); ++j) {
            // Neighbouring polygons with the same winding walk their common edge in opposite
            // directions, so an edge drawn once from each side would show up as a reversed pair.
            EXPECT_FALSE(shared[i].first == shared[j].second && shared[i].second == shared[j].first)
                << "a shared edge was drawn twice";
        }
    }
}

}  // namespace
}  // namespace engine

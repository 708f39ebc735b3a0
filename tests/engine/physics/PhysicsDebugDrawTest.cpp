/*
 * Draws a small physics world into a recorder that groups lines by colour, then checks the
 * outlines by their geometry. The expected shapes come from distances and lengths, so the order
 * and direction of the lines do not matter.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PhysicsTestWorld.h"

namespace engine {
namespace {

struct Line {
    glm::vec3 from;
    glm::vec3 to;
};

class RecordingDraw final : public PhysicsDebugDraw {
  public:
    void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec3& color) override {
        // The key is a vector of the components because glm::vec3 has no operator< for the map to
        // sort by.
        lines[{color.r, color.g, color.b}].push_back({from, to});
    }
    std::vector<Line>& Of(const glm::vec3& color) { return lines[{color.r, color.g, color.b}]; }

    std::map<std::vector<float>, std::vector<Line>> lines;
};

TEST(PhysicsDebugDraw, OutlinesEnabledCollidersWhereTheyStand) {
    PhysicsWorld world;
    ColliderDef box;
    box.size = {2, 4, 6};
    box.position = {10, 0, 0};
    box.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    world.CreateCollider(box);
    test::AddBox(world, {0, 0, 30}, {1, 1, 1}, 0, true);
    world.SetColliderEnabled(test::AddBox(world, {0, 0, -30}, {1, 1, 1}), false);
    test::AddSphereBody(world, BodyType::Dynamic, {0, 0, 0}, 1.0f);

    RecordingDraw draw;
    world.DrawDebug(draw);

    const std::vector<Line>& edges = draw.Of(debug_colors::kStatic);
    ASSERT_EQ(edges.size(), 12u);  // the disabled box is not drawn
    // Half of 2 by 4 by 6 puts each corner sqrt(14), about 3.74, from the centre, whatever the
    // rotation.
    const float halfDiagonal = glm::length(glm::vec3(1, 2, 3));
    for (const Line& edge : edges) {
        EXPECT_NEAR(glm::distance(edge.from, box.position), halfDiagonal, 1e-4f);
        EXPECT_NEAR(glm::distance(edge.to, box.position), halfDiagonal, 1e-4f);
        const float length = glm::distance(edge.from, edge.to);
        // Only the side lengths are accepted, which rules out diagonals between corners.
        EXPECT_TRUE(std::abs(length - 2) < 1e-4f || std::abs(length - 4) < 1e-4f ||
                    std::abs(length - 6) < 1e-4f);
    }
    EXPECT_EQ(draw.Of(debug_colors::kTrigger).size(), 12u);
    const std::vector<Line>& sphere = draw.Of(debug_colors::kDynamic);
    // Without this the loop below would pass with nothing drawn.
    ASSERT_FALSE(sphere.empty());
    for (const Line& segment : sphere)
        EXPECT_NEAR(glm::length(segment.from), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine

/*
 * Checks the physics world's ray, sweep and overlap queries, first against a row of three boxes
 * whose answers can be worked out by hand, then against brute force over 150 random shapes. The
 * fixture builds a fresh world for each test, so a test may move, disable or destroy the boxes
 * without affecting the others. The random test keeps its own list of extents and frames, runs the
 * plain shape functions over it, and demands that the world agrees on hit or miss, on distance
 * within a tolerance, and on counts. Ray fans are instead compared with single rays cast in the
 * same world.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddSphereBody;

// Both differ from the trigger's layer 0, so a mask can keep or drop one box without touching the
// other two.
constexpr int kWallLayer = 4;
constexpr int kCrateLayer = 5;
constexpr float kStep = 0.02f;

// Along +x from the origin: a trigger at 2, a wall at 5, a crate at 10, each one unit thick.
class PhysicsQueries : public ::testing::Test {
  protected:
    // Must stay above the three ids: members are initialised in declaration order, and their
    // initialisers already add boxes to this world.
    PhysicsWorld world;
    // With a thickness of 1, the near faces lie at x = 1.5, 4.5 and 9.5, which are the distances
    // the tests expect.
    ColliderId trigger = AddBox(world, {2, 0, 0}, {1, 2, 2}, 0, true, 100);
    ColliderId wall = AddBox(world, {5, 0, 0}, {1, 2, 2}, kWallLayer, false, 200);
    ColliderId crate = AddBox(world, {10, 0, 0}, {1, 2, 2}, kCrateLayer, false, 300);
};

TEST_F(PhysicsQueries, RaycastReportsTheNearestHit) {
    // The direction is 2 long, yet the expected distance is 4.5 and not 2.25: distances are in
    // world units, whatever the length of the direction.
    const auto hit = world.Raycast({0, 0, 0}, {2, 0, 0}, PhysicsWorld::kUnlimited, kAllLayers, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, wall);
    EXPECT_EQ(hit->userData, 200u);
    // The wall was created without a body, so the hit carries a null body handle.
    EXPECT_TRUE(hit->body.IsNull());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
}

TEST_F(PhysicsQueries, RaycastRespectsMaskLengthAndTriggers) {
    struct Case {
        const char* name;
        float maxDistance;
        LayerMask mask;
        bool hitTriggers;
        bool hits;
        float distance;
    };
    // The filters combine: with only the crate's layer in the mask, the trigger is skipped even
    // though triggers are asked for. The length limit is inclusive, so 4.5 reaches the face at 4.5
    // and 4.4 does not.
    const Case cases[] = {
        {"triggers are hit when asked", 100, kAllLayers, true, true, 1.5f},
        {"triggers are passed over", 100, kAllLayers, false, true, 4.5f},
        {"the wall's layer is masked out", 100, ~LayerBit(kWallLayer), false, true, 9.5f},
        {"only the crate's layer", 100, LayerBit(kCrateLayer), true, true, 9.5f},
        {"too short to reach the wall", 4.4f, kAllLayers, false, false, 0},
        {"exactly long enough", 4.5f, kAllLayers, false, true, 4.5f},
        {"no layer at all", 100, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.hitTriggers);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-5f);
        }
    }
}

TEST_F(PhysicsQueries, RaycastAllReportsEveryColliderNearestFirst) {
    // No length, mask or trigger flag is passed, so this also pins the defaults: unfiltered, and
    // with triggers included.
    const auto hits = world.RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, wall);
    EXPECT_EQ(hits[2].collider, crate);
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-5f);

    // The limit of 9 drops the crate at 9.5 and the flag drops the trigger at 1.5, which leaves
    // the wall alone.
    const auto masked = world.RaycastAll({0, 0, 0}, {1, 0, 0}, 9.0f, kAllLayers, false);
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0].collider, wall);
}

TEST_F(PhysicsQueries, OverlapSphereFindsWhatItTouches) {
    // The order of overlap results is not part of what is checked, so both sides are sorted by
    // slot index before they are compared.
    auto sorted = [](std::vector<ColliderId> ids) {
        std::sort(ids.begin(), ids.end(), [](ColliderId a, ColliderId b) { return a.index < b.index; });
        return ids;
    };
    // From x = 3.5 a radius of 1 reaches the trigger's face at 2.5 and the wall's at 4.5.
    EXPECT_EQ(sorted(world.OverlapSphere({3.5f, 0, 0}, 1.0f)), sorted({trigger, wall}));
    EXPECT_EQ(world.OverlapSphere({3.5f, 0, 0}, 1.0f, kAllLayers, false), std::vector<ColliderId>{wall});
    EXPECT_EQ(world.OverlapSphere({3.5f, 0, 0}, 1.0f, LayerBit(kCrateLayer)), std::vector<ColliderId>{});
    // A radius of 0.9 spans 2.6 to 4.4 and stops 0.1 short of both faces.
    EXPECT_EQ(world.OverlapSphere({3.5f, 0, 0}, 0.9f), std::vector<ColliderId>{});
}

TEST_F(PhysicsQueries, QueriesSeePosesSetSinceTheLastStep) {
    world.Step(kStep);
    // The near face moves from 4.5 to 2.5 and no step follows, so a query that still used the
    // stepped pose would report 4.5.
    world.SetColliderPose(wall, {3, 0, 0}, glm::quat(1, 0, 0, 0));
    auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 100, LayerBit(kWallLayer));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);

    const auto kinematic = AddSphereBody(world, BodyType::Kinematic, {0, 0, 20}, 0.5f, 7);
    // Moved from z = 20 to 6, again without a step: the near surface is at 6 - 0.5 = 5.5, where
    // the old pose would give 19.5.
    world.SetBodyPose(kinematic.body, {0, 0, 6}, glm::quat(1, 0, 0, 0));
    hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(7));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 5.5f, 1e-5f);
    EXPECT_EQ(hit->body, kinematic.body);

    // A dynamic body moved by the step itself is found where the step left it.
    const auto mover = AddSphereBody(world, BodyType::Dynamic, {0, 0, -20}, 0.5f, 8);
    // 100 units per second over a step of 0.02 s is 2 units, so the centre goes from -20 to -18
    // and its near surface is 17.5 from the origin.
    world.SetLinearVelocity(mover.body, {0, 0, 100});
    world.Step(kStep);
    EXPECT_NEAR(world.GetBodyPose(mover.body).position.z, -18.0f, 1e-4f);
    hit = world.Raycast({0, 0, 0}, {0, 0, -1}, 100, LayerBit(8));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 17.5f, 1e-4f);
}

TEST_F(PhysicsQueries, DestroyedHandlesReadAsInvalidAndSlotsAreReused) {
    world.DestroyCollider(wall);
    EXPECT_FALSE(world.IsValid(wall));
    const ColliderId reused = AddBox(world, {20, 0, 0}, {1, 1, 1});
    // The new box takes over the freed index, so the index alone can't tell the two colliders
    // apart; the old handle must still read as invalid.
    EXPECT_EQ(reused.index, wall.index);
    EXPECT_TRUE(world.IsValid(reused));
    EXPECT_FALSE(world.IsValid(wall));
    // A stale handle reads as 0, not as the 200 the wall was created with.
    EXPECT_EQ(world.GetColliderUserData(wall), 0u);
    world.SetColliderPose(wall, {0, 0, 0}, glm::quat(1, 0, 0, 0));  // a stale handle reaches nothing
    EXPECT_NEAR(world.GetColliderPose(reused).position.x, 20.0f, 1e-6f);
    EXPECT_FALSE(world.IsValid(ColliderId{}));

    // With the wall gone, the next solid box on the line is the crate; the reused slot's box is
    // farther off at 20.
    const auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 100, kAllLayers, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, crate);

    const auto ball = AddSphereBody(world, BodyType::Dynamic, {0, 0, 0}, 0.5f);
    world.DestroyBody(ball.body);
    EXPECT_FALSE(world.IsValid(ball.body));
    // Its collider stays behind as a static collider.
    EXPECT_TRUE(world.IsValid(ball.collider));
    EXPECT_TRUE(world.GetColliderBody(ball.collider).IsNull());
    // Looking down from y = 5, only the ball left at the origin is on this line, so a hit proves
    // that queries still find it.
    EXPECT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, 10).has_value());
}

TEST_F(PhysicsQueries, DisabledCollidersAreOutOfTheWorldButKeepTheirHandle) {
    world.SetColliderEnabled(wall, false);
    EXPECT_TRUE(world.IsValid(wall));
    auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 100, kAllLayers, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, crate);
    world.SetColliderEnabled(wall, true);
    hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 100, kAllLayers, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, wall);
}

// The world only tests the colliders near a ray or a sphere; it must find exactly what testing every
// collider finds, for rays and swept spheres from anywhere (outside the level too), in any
// direction, of any length.
TEST(PhysicsQueryCulling, FindsWhatTestingEveryColliderFinds) {
    // The seed is fixed, so the ray index printed by a failure leads back to the same case on the
    // next run of the same build.
    PhysicsWorld world;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-60.0f, 60.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> extent(0.5f, 12.0f);
    // A separate record of each collider in the form the shape functions take, so the expected
    // answers never pass through the world's own search.
    struct Placed {
        ColliderId id;
        ShapeExtent shape;
        ShapeFrame frame;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 150; ++i) {
        ColliderDef def;
        def.shape = i % 3 == 0 ? ShapeType::Sphere : i % 3 == 1 ? ShapeType::Capsule : ShapeType::Box;
        def.size = {extent(random), extent(random), extent(random)};
        def.radius = extent(random) / 4.0f;
        def.height = extent(random);
        // Heights are squeezed to -10..10 while x and z span -60..60, giving a wide, flat level.
        def.position = {coordinate(random), coordinate(random) / 6.0f, coordinate(random)};
        def.rotation = glm::normalize(glm::quat(unit(random), unit(random), unit(random), unit(random)));
        const ColliderId id = world.CreateCollider(def);
        placed.push_back(
            {id, ScaledExtent(def, def.scale), ShapeFrame{def.position, glm::mat3_cast(def.rotation)}});
    }

    for (int i = 0; i < 3000; ++i) {
        // Scaled to -90..90, so many rays start outside the region where colliders are placed.
        const glm::vec3 origin = glm::vec3(coordinate(random), coordinate(random), coordinate(random)) * 1.5f;
        glm::vec3 direction{unit(random), unit(random), unit(random)};
        // Every tenth ray points straight down and every tenth lies flat, because directions with
        // zero components hardly ever come up at random.
        if (i % 10 == 0) direction = {0, -1, 0};
        if (i % 10 == 1) direction.y = 0;
        direction = glm::normalize(direction);
        // Every fourth ray has no limit; the others are 4 to 96 long.
        const float length = i % 4 == 0 ? PhysicsWorld::kUnlimited : extent(random) * 8.0f;

        float nearest = PhysicsWorld::kUnlimited;
        std::size_t crossed = 0;
        for (const Placed& p : placed) {
            // Each shape gives at most one hit, so crossed is also the number of hits RaycastAll
            // must return.
            if (auto hit = IntersectRay(p.shape, p.frame, origin, direction, length)) {
                nearest = std::min(nearest, hit->distance);
                ++crossed;
            }
        }
        const auto hit = world.Raycast(origin, direction, length);
        ASSERT_EQ(hit.has_value(), crossed > 0) << "ray " << i;
        if (hit) {
            // Bullet keeps the rotation in its own matrix, a rounding away from ours; at grazing angles far
            // away that moves the hit by a few thousandths.
            ASSERT_NEAR(hit->distance, nearest, 1e-3f + 1e-4f * nearest) << "ray " << i;
        }
        ASSERT_EQ(world.RaycastAll(origin, direction, length).size(), crossed) << "ray " << i;

        const float sweptRadius = extent(random) / 6.0f;
        // Caps the sweep at 30 even where the ray is unlimited. A contact found is therefore far
        // below kUnlimited, which can stand for "nothing met" in the check below.
        const float sweepLength = std::min(length, 30.0f);
        float nearestSwept = PhysicsWorld::kUnlimited;
        for (const Placed& p : placed)
            if (auto contact = SweepSphere(p.shape, p.frame, origin, direction, sweptRadius, sweepLength))
                nearestSwept = std::min(nearestSwept, contact->distance);
        const auto swept = world.SphereCast(origin, sweptRadius, direction, sweepLength);
        ASSERT_EQ(swept.has_value(), nearestSwept < PhysicsWorld::kUnlimited) << "sweep " << i;
        if (swept) {
            ASSERT_NEAR(swept->distance, nearestSwept, 1e-3f + 1e-4f * nearestSwept) << "sweep " << i;
        }

        const float radius = extent(random);
        std::size_t touched = 0;
        // Dividing by 1.5 undoes the scaling of the origin and brings the centre back into the
        // level. The bool result adds 1 for each shape touched.
        for (const Placed& p : placed)
            touched += OverlapsSphere(p.shape, p.frame, origin / 1.5f, radius);
        ASSERT_EQ(world.OverlapSphere(origin / 1.5f, radius).size(), touched) << "sphere " << i;

        // A fan from the same point: a vision cone's flat directions round a random heading, plus
        // straight down and a few at random, must each get what a single ray gets.
        if (i % 5 != 0) continue;
        std::vector<glm::vec3> fan;
        const float heading = unit(random) * 3.14159f;
        // 61 directions, 0.05 radians apart, cover 1.5 radians to either side of the heading.
        for (int k = 0; k <= 60; ++k) {
            const float angle = heading + (static_cast<float>(k) - 30.0f) * 0.05f;
            fan.emplace_back(std::cos(angle), 0.0f, std::sin(angle));
        }
        fan.emplace_back(0.0f, -1.0f, 0.0f);
        fan.push_back(direction);
        fan.emplace_back(0.0f, 0.0f, 0.0f);  // no direction: no hit
        std::vector<std::optional<RaycastHit>> fanHits;
        world.RaycastFan(origin, fan, length, kAllLayers, true, fanHits);
        // Results are matched to directions by index, so a miss must keep its empty slot.
        ASSERT_EQ(fanHits.size(), fan.size());
        for (std::size_t k = 0; k < fan.size(); ++k) {
            const auto single = world.Raycast(origin, fan[k], length);
            ASSERT_EQ(fanHits[k].has_value(), single.has_value()) << "ray " << i << " fan " << k;
            if (single) {
                // Compared without a tolerance: both answers come from the same world, so the fan
                // may not differ from the single ray even by rounding.
                ASSERT_EQ(fanHits[k]->distance, single->distance) << "ray " << i << " fan " << k;
            }
        }
    }
}

}  // namespace
}  // namespace engine

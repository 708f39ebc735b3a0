/*
 * Tests the free functions for rays, sphere overlaps, sphere sweeps and scaling with no physics
 * world involved. Small builders turn plain sizes into a ShapeExtent by way of a ColliderDef and
 * ScaledExtent at unit scale, so a mistake in ScaledExtent would show up in the ray and overlap
 * tables too. Those tables hold cases worked out by hand. The random sweep test takes
 * OverlapsSphere as its yardstick, so its result means little unless the overlap table passes.
 */
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <random>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Leaves def.shape alone and so depends on a new ColliderDef being a box.
ShapeExtent Box(glm::vec3 size) {
    ColliderDef def;
    def.size = size;
    return ScaledExtent(def, glm::vec3(1.0f));
}

ShapeExtent Sphere(float radius) {
    ColliderDef def;
    def.shape = ShapeType::Sphere;
    def.radius = radius;
    return ScaledExtent(def, glm::vec3(1.0f));
}

// The height counts both caps: radius 0.5 and height 3 end at y = 1.5 and -1.5, with the inner
// segment running from -1 to 1. The axis is not set here, so it must default to y.
ShapeExtent CapsuleY(float radius, float height) {
    ColliderDef def;
    def.shape = ShapeType::Capsule;
    def.radius = radius;
    def.height = height;
    return ScaledExtent(def, glm::vec3(1.0f));
}

// The rotation's columns are the shape's axes in world space. A yaw of 30 degrees takes the face
// normal (-1, 0, 0) to (-cos 30, 0, 0.5), as the turned box below expects.
ShapeFrame At(glm::vec3 origin, float yawDegrees = 0.0f) {
    const glm::quat yaw = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return ShapeFrame{origin, glm::mat3_cast(yaw)};
}

// The distance and normal are read only when hits is true; rows that expect a miss leave them
// zero.
struct RayCase {
    const char* name;
    ShapeExtent shape;
    ShapeFrame frame;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool hits;
    float distance;
    glm::vec3 normal;
};

TEST(ShapeGeometry, RaysFindTheEntryFaceAndItsNormal) {
    const float cos30 = glm::cos(glm::radians(30.0f));
    // Only entering a shape counts, so a ray that starts inside one must report nothing. Reach is
    // inclusive: the box face at 4 is found with a limit of 4.0 and not with 3.9. The turned box
    // is met at 5 - 1 / 0.866, about 3.845. The capsule is missed at y = 1.6 because its cap ends
    // at 1.5.
    const RayCase cases[] = {
        {"box face", Box({2, 2, 2}), At({5, 0, 0}), {0, 0, 0}, {1, 0, 0}, 100, true, 4.0f, {-1, 0, 0}},
        {"box from above", Box({5, 5, 5}), At({0, 0, 0}), {0, 10, 0}, {0, -1, 0}, 100, true, 7.5f, {0, 1, 0}},
        // Turned 30 degrees, the face plane 1 from the centre lies 1 / cos 30 along the ray.
        {"turned box",
         Box({2, 2, 2}),
         At({5, 0, 0}, 30),
         {0, 0, 0},
         {1, 0, 0},
         100,
         true,
         5.0f - 1.0f / cos30,
         {-cos30, 0, 0.5f}},
        {"box beyond reach", Box({2, 2, 2}), At({5, 0, 0}), {0, 0, 0}, {1, 0, 0}, 3.9f, false, 0, {}},
        {"box just in reach",
         Box({2, 2, 2}),
         At({5, 0, 0}),
         {0, 0, 0},
         {1, 0, 0},
         4.0f,
         true,
         4.0f,
         {-1, 0, 0}},
        {"box behind", Box({2, 2, 2}), At({-5, 0, 0}), {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
        {"box passed beside", Box({2, 2, 2}), At({5, 0, 1.5f}), {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
        {"inside a box", Box({2, 2, 2}), At({0.5f, 0, 0}), {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
        {"sphere", Sphere(1), At({0, 0, 5}), {0, 0, 0}, {0, 0, 1}, 100, true, 4.0f, {0, 0, -1}},
        {"inside a sphere", Sphere(1), At({0, 0, 0.5f}), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"capsule side", CapsuleY(0.5f, 3), At({4, 0, 0}), {0, 1, 0}, {1, 0, 0}, 100, true, 3.5f, {-1, 0, 0}},
        {"capsule cap", CapsuleY(0.5f, 3), At({0, 0, 0}), {0, 5, 0}, {0, -1, 0}, 100, true, 3.5f, {0, 1, 0}},
        {"capsule along the axis from below",
         CapsuleY(0.5f, 3),
         At({0, 0, 0}),
         {0, -5, 0},
         {0, 1, 0},
         100,
         true,
         3.5f,
         {0, -1, 0}},
        {"capsule missed above the cap",
         CapsuleY(0.5f, 3),
         At({4, 0, 0}),
         {0, 1.6f, 0},
         {1, 0, 0},
         100,
         false,
         0,
         {}},
        {"inside a capsule", CapsuleY(0.5f, 3), At({0, 0, 0}), {0, 1.1f, 0}, {1, 0, 0}, 100, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = IntersectRay(c.shape, c.frame, c.origin, c.direction, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
    }
}

TEST(ShapeGeometry, ScaleSizesShapesTheWayTheOwnerIsScaled) {
    ColliderDef box;
    box.size = {1, 1, 1};
    box.center = {0, 0.5f, 0};
    // A negative scale counts by its size: 1 * 4 / 2 gives a half extent of 2 on z, never -2.
    EXPECT_EQ(ScaledExtent(box, {2, 3, -4}).halfExtents, glm::vec3(1, 1.5f, 2));
    // The centre offset is scaled per axis as well, 0.5 * 3 = 1.5, so a collider keeps its place
    // on an owner that grows.
    EXPECT_EQ(ScaledCenter(box, {2, 3, -4}), glm::vec3(0, 1.5f, 0));

    ColliderDef sphere;
    sphere.shape = ShapeType::Sphere;
    sphere.radius = 0.5f;
    EXPECT_FLOAT_EQ(ScaledExtent(sphere, {1, 4, 2}).radius, 2.0f);  // by the largest axis

    ColliderDef capsule;
    capsule.shape = ShapeType::Capsule;
    capsule.radius = 0.5f;
    capsule.height = 2.0f;
    capsule.capsuleAxis = Axis::Z;
    const ShapeExtent scaled = ScaledExtent(capsule, {3, 1, 2});
    // The axis is stored as an index counted from x = 0, so z is 2.
    EXPECT_EQ(scaled.axis, 2);
    EXPECT_FLOAT_EQ(scaled.radius, 1.5f);       // across the axis, by the larger of x and y
    EXPECT_FLOAT_EQ(scaled.halfSegment, 0.5f);  // 4 long, less two caps of 1.5
    // At z scale 1 the capsule is 2 long but its caps need 3. Half the length less the radius
    // would be 1 - 1.5 = -0.5, so the segment is held at 0 and the shape becomes a sphere.
    EXPECT_FLOAT_EQ(ScaledExtent(capsule, {3, 1, 1}).halfSegment, 0.0f);  // never shorter than its caps
}

TEST(ShapeGeometry, SphereOverlapCountsTouching) {
    struct Case {
        const char* name;
        ShapeExtent shape;
        ShapeFrame frame;
        glm::vec3 center;
        float radius;
        bool overlaps;
    };
    // The corner at (1, 1) is 1.414 from (2, 2), so a radius of 1.4 misses and 1.42 reaches. The
    // box turned by 45 degrees pushes an edge out to x = 1.414, which a sphere reaching in to 1.3
    // overlaps, while an unturned face at 1 would be missed.
    const Case cases[] = {
        {"box face touched", Box({2, 2, 2}), At({0, 0, 0}), {3, 0, 0}, 2.0f, true},
        {"box face missed", Box({2, 2, 2}), At({0, 0, 0}), {3.01f, 0, 0}, 2.0f, false},
        // Near the corner the gap is the distance to the corner, not to the faces' planes.
        {"box corner missed", Box({2, 2, 2}), At({0, 0, 0}), {2, 0, 2}, 1.4f, false},
        {"box corner reached", Box({2, 2, 2}), At({0, 0, 0}), {2, 0, 2}, 1.42f, true},
        {"turned box", Box({2, 2, 2}), At({0, 0, 0}, 45), {2.3f, 0, 0}, 1.0f, true},
        {"sphere", Sphere(1), At({0, 0, 0}), {0, 0, 2.5f}, 1.5f, true},
        {"capsule side", CapsuleY(0.5f, 3), At({0, 0, 0}), {1.4f, 0.9f, 0}, 0.8f, false},
        {"capsule cap", CapsuleY(0.5f, 3), At({0, 0, 0}), {0, 2.5f, 0}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OverlapsSphere(c.shape, c.frame, c.center, c.radius), c.overlaps);
    }
}

// A swept sphere's first contact must be where a sphere walked along the ray in small steps
// first overlaps the shape: flat faces, rounded box edges and corners, capsules, spheres, rotated.
TEST(SweepSphere, MeetsWhereASphereWalkedAlongTheRayFirstTouches) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.3f, 3.0f);
    constexpr float kWalk = 0.002f;
    // Counts the sweeps that met something, so the test can't pass merely because nearly all of
    // them missed.
    int met = 0;
    for (int i = 0; i < 400; ++i) {
        ColliderDef def;
        def.shape = i % 3 == 0 ? ShapeType::Sphere : i % 3 == 1 ? ShapeType::Capsule : ShapeType::Box;
        def.size = {size(random), size(random), size(random)};
        def.radius = size(random) / 2.0f;
        def.height = size(random) * 2.0f;
        const ShapeExtent shape = ScaledExtent(def, glm::vec3(1.0f));
        const glm::quat rotation = glm::normalize(glm::quat(unit(random), unit(random), unit(random), unit(random)));
        const ShapeFrame frame{glm::vec3(unit(random), unit(random), unit(random)), glm::mat3_cast(rotation)};
        // From outside, aimed near the shape so that many sweeps graze an edge or a corner.
        const glm::vec3 origin = glm::normalize(glm::vec3(unit(random), unit(random), unit(random))) * 6.0f;
        const glm::vec3 aim = frame.origin + glm::vec3(unit(random), unit(random), unit(random)) * 2.0f;
        const glm::vec3 direction = glm::normalize(aim - origin);
        const float radius = size(random) / 3.0f;
        // A sphere that already overlaps has no first contact to walk to; that case has its own
        // test below.
        if (OverlapsSphere(shape, frame, origin, radius)) continue;
        std::optional<float> walked;
        // The walk stops at the first overlapping step, so it ends at or up to one step after the
        // true contact.
        for (float t = 0.0f; t < 12.0f; t += kWalk)
            if (OverlapsSphere(shape, frame, origin + direction * t, radius)) {
                walked = t;
                break;
            }
        const auto swept = SweepSphere(shape, frame, origin, direction, radius, 12.0f);
        ASSERT_EQ(swept.has_value(), walked.has_value()) << "sweep " << i;
        if (!swept) continue;
        ++met;
        // One step of slack covers the walk's coarseness and the second covers rounding in the
        // summed t and in the two methods.
        ASSERT_NEAR(swept->distance, *walked, 2 * kWalk) << "sweep " << i;
        ASSERT_NEAR(glm::length(swept->normal), 1.0f, 1e-3f) << "sweep " << i;
    }
    EXPECT_GT(met, 100);
}

TEST(SweepSphere, StartingInTouchMeetsAtOnceAndTheLengthLimitHolds) {
    ColliderDef def;
    def.size = {2, 2, 2};
    const ShapeExtent box = ScaledExtent(def, glm::vec3(1.0f));
    const ShapeFrame frame{};
    // The face is at x = 1 and the sphere reaches back to 0.7, so it overlaps at the start. It
    // must report distance 0 even though it is moving away.
    const auto touching = SweepSphere(box, frame, {1.2f, 0, 0}, {1, 0, 0}, 0.5f, 10.0f);
    ASSERT_TRUE(touching);
    EXPECT_FLOAT_EQ(touching->distance, 0.0f);
    // The distance is how far the centre travels: it touches at x = -1 - 0.5 = -1.5, which is 3.5
    // from -5. A limit of 3.4 falls short and 3.6 is enough.
    EXPECT_FALSE(SweepSphere(box, frame, {-5, 0, 0}, {1, 0, 0}, 0.5f, 3.4f));
    const auto face = SweepSphere(box, frame, {-5, 0, 0}, {1, 0, 0}, 0.5f, 3.6f);
    ASSERT_TRUE(face);
    EXPECT_NEAR(face->distance, 3.5f, 1e-5f);
    EXPECT_NEAR(face->normal.x, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine

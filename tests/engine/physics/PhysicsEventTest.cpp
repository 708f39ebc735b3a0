/*
 * Steps a PhysicsWorld and checks the events it reports for triggers and contacts, and how ignored
 * pairs, layers and disabled colliders change them. Drive is the common path: it moves a body,
 * steps the world and gathers the event kinds of one collider, which ExpectEnterStayExit then
 * compares with the expected sequence. Events are read after each step, since world.Events() holds
 * those of the latest one. The last test fires a hundred fast bullets at a thin wall to check that
 * continuous collision holds.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddSphereBody;

constexpr float kStep = 0.02f;
const glm::quat kNoTurn{1, 0, 0, 0};

// Which collider of a pair is a and which is b is not fixed, so both sides are compared.
bool Involves(const PhysicsEvent& event, ColliderId collider) {
    return event.a == collider || event.b == collider;
}

std::vector<PhysicsEventKind> KindsFor(const PhysicsWorld& world, ColliderId collider) {
    std::vector<PhysicsEventKind> kinds;
    for (const PhysicsEvent& event : world.Events()) {
        if (Involves(event, collider)) kinds.push_back(event.kind);
    }
    return kinds;
}

// Steps the world, pushing the body along velocity each step as game code does, and returns every
// event kind of the collider in order.
std::vector<PhysicsEventKind> Drive(PhysicsWorld& world, const test::SphereBody& ball, glm::vec3 velocity,
                                    int steps) {
    std::vector<PhysicsEventKind> kinds;
    for (int i = 0; i < steps; ++i) {
        // A kinematic body is moved by writing its pose, velocity * kStep further on; a dynamic
        // one gets its velocity set again, so whatever a collision did to it lasts no longer than
        // the step.
        if (world.GetBodyType(ball.body) == BodyType::Kinematic) {
            world.SetBodyPose(ball.body, world.GetBodyPose(ball.body).position + velocity * kStep, kNoTurn);
        } else {
            world.SetLinearVelocity(ball.body, velocity);
        }
        world.Step(kStep);
        // Collected inside the loop, because the next step replaces the events.
        for (PhysicsEventKind kind : KindsFor(world, ball.collider))
            kinds.push_back(kind);
    }
    return kinds;
}

// Enter, then at least one stay, then exit: nothing else, nothing twice.
void ExpectEnterStayExit(const std::vector<PhysicsEventKind>& kinds, PhysicsEventKind enter,
                         PhysicsEventKind stay, PhysicsEventKind exit) {
    // An ASSERT in a helper ends only the helper, not the calling test; here it keeps front() and
    // back() from being used on an empty list.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), enter);
    EXPECT_EQ(kinds.back(), exit);
    for (std::size_t i = 1; i + 1 < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], stay) << "at " << i;
}

TEST(PhysicsEvents, BodyPassingThroughATriggerEntersStaysAndExits) {
    for (BodyType type : {BodyType::Kinematic, BodyType::Dynamic}) {
        SCOPED_TRACE(type == BodyType::Kinematic ? "kinematic" : "dynamic");
        PhysicsWorld world;
        // The zone spans -1 to 1 on each axis. The last arguments, 11 here and 22 for the ball,
        // are the user data that the events must carry back on the matching side.
        const ColliderId zone = AddBox(world, {0, 0, 0}, {2, 2, 2}, 0, true, 11);
        const auto ball = AddSphereBody(world, type, {-4, 0, 0}, 0.5f, 0, false, 22);

        std::vector<PhysicsEventKind> kinds;
        // Far below the accepted range, so the test fails if no enter event is reported.
        float enteredFrom = -100.0f;
        for (int i = 0; i < 40; ++i) {  // 0.25 a step, from x = -4 to x = 6
            // Read before the step, to tell from where the ball set out when it entered. Driving
            // one step at a time also leaves that step's events in the world for the loop below.
            const float before = world.GetBodyPose(ball.body).position.x;
            for (PhysicsEventKind kind : Drive(world, ball, {12.5f, 0, 0}, 1))
                kinds.push_back(kind);
            for (const PhysicsEvent& event : world.Events()) {
                if (event.kind != PhysicsEventKind::TriggerEnter) continue;
                EXPECT_EQ(event.a == zone ? event.userDataA : event.userDataB, 11u);
                EXPECT_EQ(event.a == zone ? event.userDataB : event.userDataA, 22u);
                enteredFrom = before;
            }
        }
        // Touching, not merely overlapping boxes: the sphere meets the face at x = -1 from -1.5, which the
        // kinematic body reaches within the step that starts at -1.75 and the dynamic one starts that step
        // at.
        EXPECT_GE(enteredFrom, -1.8f);
        EXPECT_LE(enteredFrom, -1.45f);
        ExpectEnterStayExit(kinds, PhysicsEventKind::TriggerEnter, PhysicsEventKind::TriggerStay,
                            PhysicsEventKind::TriggerExit);
    }
}

TEST(PhysicsEvents, DynamicSphereAgainstAWallReportsContactEnterAndExit) {
    PhysicsWorld world;
    const ColliderId wall = AddBox(world, {5, 0, 0}, {1, 4, 4});
    const auto ball = AddSphereBody(world, BodyType::Dynamic, {0, 0, 0}, 0.5f);

    // 60 steps of 0.2 would carry the ball 12 units, but it meets the wall with its centre at x =
    // 4.0, after about 20 steps, and pushes for the rest.
    std::vector<PhysicsEventKind> kinds = Drive(world, ball, {10, 0, 0}, 60);
    // Pushed against the face at 4.5 for most of a second, it stays out of the wall.
    EXPECT_LT(world.GetBodyPose(ball.body).position.x, 4.05f);
    ASSERT_FALSE(world.Events().empty());
    const PhysicsEvent& touch = world.Events().back();
    // The ball was still being pushed in the last step, so the pair is reported as staying and not
    // as entering again.
    EXPECT_EQ(touch.kind, PhysicsEventKind::ContactStay);
    EXPECT_NEAR(touch.point.x, 4.5f, 0.05f);
    // The normal points from b towards a; here from the wall towards the sphere or the other way round.
    EXPECT_NEAR(touch.normal.x, touch.a == wall ? 1.0f : -1.0f, 1e-3f);

    // Ten steps of 0.2 take the ball 2 units away. The kinds are added to the earlier ones, so the
    // check below covers the whole touch from enter to exit.
    for (PhysicsEventKind kind : Drive(world, ball, {-10, 0, 0}, 10))
        kinds.push_back(kind);
    ExpectEnterStayExit(kinds, PhysicsEventKind::ContactEnter, PhysicsEventKind::ContactStay,
                        PhysicsEventKind::ContactExit);
}

// Static is a collider without any body, StaticBody one attached to a body of static type; the
// table below expects both to behave alike.
enum class Owner { Static, StaticBody, Kinematic, Dynamic };

ColliderId AddSphere(PhysicsWorld& world, Owner owner, bool trigger, glm::vec3 position) {
    if (owner == Owner::Static) {
        ColliderDef def;
        def.shape = ShapeType::Sphere;
        def.radius = 0.5f;
        def.isTrigger = trigger;
        def.position = position;
        return world.CreateCollider(def);
    }
    // The collider without a body has returned above, so what is left maps directly to a body
    // type.
    const BodyType type = owner == Owner::StaticBody  ? BodyType::Static
                          : owner == Owner::Kinematic ? BodyType::Kinematic
                                                      : BodyType::Dynamic;
    return AddSphereBody(world, type, position, 0.5f, 0, trigger).collider;
}

TEST(PhysicsEvents, PairsReportByKindOfOwnerAndTriggerFlag) {
    enum class Report { Nothing, Trigger, Contact };
    struct Case {
        const char* name;
        Owner ownerA;
        bool triggerA;
        Owner ownerB;
        bool triggerB;
        Report report;
    };
    // The rule behind the table: a pair with a trigger reports when at least one side is kinematic
    // or dynamic, and a pair without one reports contacts only when at least one side is dynamic.
    const Case cases[] = {
        {"static trigger, static collider", Owner::Static, true, Owner::Static, false, Report::Nothing},
        {"static trigger, static trigger", Owner::Static, true, Owner::Static, true, Report::Nothing},
        {"static trigger, static body", Owner::Static, true, Owner::StaticBody, false, Report::Nothing},
        {"static trigger, kinematic", Owner::Static, true, Owner::Kinematic, false, Report::Trigger},
        {"static trigger, dynamic", Owner::Static, true, Owner::Dynamic, false, Report::Trigger},
        {"kinematic trigger, kinematic", Owner::Kinematic, true, Owner::Kinematic, false, Report::Trigger},
        {"kinematic trigger, static collider", Owner::Kinematic, true, Owner::Static, false, Report::Trigger},
        {"kinematic trigger, dynamic trigger", Owner::Kinematic, true, Owner::Dynamic, true, Report::Trigger},
        {"static collider, kinematic", Owner::Static, false, Owner::Kinematic, false, Report::Nothing},
        {"kinematic, kinematic", Owner::Kinematic, false, Owner::Kinematic, false, Report::Nothing},
        {"static collider, dynamic", Owner::Static, false, Owner::Dynamic, false, Report::Contact},
        {"static body, dynamic", Owner::StaticBody, false, Owner::Dynamic, false, Report::Contact},
        {"kinematic, dynamic", Owner::Kinematic, false, Owner::Dynamic, false, Report::Contact},
        {"dynamic, dynamic", Owner::Dynamic, false, Owner::Dynamic, false, Report::Contact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const ColliderId a = AddSphere(world, c.ownerA, c.triggerA, {0, 0, 0});
        // The radii add up to 1.0 and the centres are 0.8 apart, so the pair overlaps from the
        // first step without anything being moved.
        const ColliderId b = AddSphere(world, c.ownerB, c.triggerB, {0.8f, 0, 0});
        world.Step(kStep);
        std::vector<PhysicsEventKind> kinds = KindsFor(world, a);
        world.Step(kStep);
        // The first step is read through a and the second through b, so the events must name both
        // colliders of the pair.
        for (PhysicsEventKind kind : KindsFor(world, b))
            kinds.push_back(kind);
        switch (c.report) {
            case Report::Nothing:
                EXPECT_TRUE(kinds.empty());
                break;
            case Report::Trigger:
                EXPECT_EQ(kinds,
                          (std::vector{PhysicsEventKind::TriggerEnter, PhysicsEventKind::TriggerStay}));
                break;
            case Report::Contact:
                // Only the first event is fixed. A dynamic sphere can be pushed out of the
                // overlap, so what the second step reports is left open.
                ASSERT_FALSE(kinds.empty());
                EXPECT_EQ(kinds.front(), PhysicsEventKind::ContactEnter);
                break;
        }
    }
}

TEST(PhysicsEvents, IgnoredPairsNeitherReportNorCollide) {
    PhysicsWorld world;
    const ColliderId wall = AddBox(world, {5, 0, 0}, {1, 4, 4});
    BodyDef fast;
    fast.position = {0, 0, 0};
    fast.continuousCollision = true;
    const BodyId body = world.CreateBody(fast);
    ColliderDef sphere;
    sphere.shape = ShapeType::Sphere;
    sphere.radius = 0.25f;
    sphere.body = body;
    const test::SphereBody ball{body, world.CreateCollider(sphere)};

    world.IgnoreCollision(ball.collider, wall);
    // Asked with the two colliders swapped, because ignoring applies to the pair and not to an
    // order.
    EXPECT_TRUE(world.IsCollisionIgnored(wall, ball.collider));
    // Swept tests would stop a fast body at the wall if they did not honour the ignored pair.
    EXPECT_TRUE(Drive(world, ball, {100, 0, 0}, 10).empty());
    // At 2 units a step the body ends near x = 20, well beyond the wall's far face at 5.5.
    EXPECT_GT(world.GetBodyPose(ball.body).position.x, 6.0f);

    world.IgnoreCollision(ball.collider, wall, false);
    // 15 steps of 2 would take it back to about x = -10, so only the wall can stop it, now from
    // the other side.
    const std::vector<PhysicsEventKind> back = Drive(world, ball, {-100, 0, 0}, 15);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), PhysicsEventKind::ContactEnter);
    // With radius 0.25 the body rests with its centre near 5.75, still outside the face at 5.5.
    EXPECT_GT(world.GetBodyPose(ball.body).position.x, 5.5f);

    // Ignoring a touching pair ends it with an exit, and the body then goes through.
    world.IgnoreCollision(ball.collider, wall);
    // One step of 2 units takes the body from about 5.75 to 3.75, through the wall. The pair
    // touched in the step before, so an exit is reported, and nothing else.
    EXPECT_EQ(Drive(world, ball, {-100, 0, 0}, 1), std::vector{PhysicsEventKind::ContactExit});
    EXPECT_TRUE(Drive(world, ball, {-100, 0, 0}, 5).empty());
    EXPECT_LT(world.GetBodyPose(ball.body).position.x, 4.0f);
}

TEST(PhysicsEvents, LayerMatrixSeparatesLayersButNotQueries) {
    constexpr int kBall = 3;
    constexpr int kWalls = 4;
    PhysicsWorld world;
    // A solid wall and, behind it, a trigger on the same layer, so the test covers contacts and
    // trigger events alike.
    AddBox(world, {5, 0, 0}, {1, 4, 4}, kWalls);
    AddBox(world, {10, 0, 0}, {1, 4, 4}, kWalls, true);
    const auto ball = AddSphereBody(world, BodyType::Dynamic, {0, 0, 0}, 0.5f, kBall);
    // kBall + 1 equals kWalls, so this ball starts on the walls' layer. At z = 20 it is clear of
    // both boxes, which reach only to z = 2.
    const auto otherBall = AddSphereBody(world, BodyType::Dynamic, {0, 0, 20}, 0.5f, kBall + 1);

    world.SetLayerCollision(kBall, kWalls, false);
    // Set as ball against walls and read as walls against ball: the matrix is symmetric. The next
    // line checks that other pairs of layers keep colliding.
    EXPECT_FALSE(world.GetLayerCollision(kWalls, kBall));
    EXPECT_TRUE(world.GetLayerCollision(kBall, kBall));
    EXPECT_TRUE(Drive(world, ball, {50, 0, 0}, 20).empty());
    // 20 steps of 1 unit bring the ball to about x = 20, past the wall and the trigger, which ends
    // at 10.5.
    EXPECT_GT(world.GetBodyPose(ball.body).position.x, 15.0f);
    // The layer matrix governs only pairs of colliders; a query goes by its own mask and still
    // finds the wall.
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, LayerBit(kWalls)).has_value());

    // A collider moved to a layer that collides is stopped again.
    world.SetColliderLayer(otherBall.collider, kBall);
    // Passes through the layer that ignores walls and back to the one that does not, so the wall
    // must stop the ball according to its latest layer.
    world.SetColliderLayer(otherBall.collider, kWalls);
    world.SetBodyPose(otherBall.body, {0, 0, 0}, kNoTurn);
    const std::vector<PhysicsEventKind> kinds = Drive(world, otherBall, {50, 0, 0}, 20);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), PhysicsEventKind::ContactEnter);
    // Unhindered, the ball would reach x = 20; against the face at 4.5 its centre rests near 4.0.
    EXPECT_LT(world.GetBodyPose(otherBall.body).position.x, 4.6f);
}

TEST(PhysicsEvents, DisabledOrDestroyedCollidersLeaveTheirPairsWithoutExit) {
    PhysicsWorld world;
    AddBox(world, {0, 0, 0}, {4, 4, 4}, 0, true);
    const auto ball = AddSphereBody(world, BodyType::Kinematic, {0, 0, 0}, 0.5f);
    // The ball sits in the middle of the zone with zero velocity, so every change in the events
    // below comes from enabling, disabling or destroying it and not from movement.
    EXPECT_EQ(Drive(world, ball, {}, 2),
              (std::vector{PhysicsEventKind::TriggerEnter, PhysicsEventKind::TriggerStay}));

    world.SetColliderEnabled(ball.collider, false);
    EXPECT_TRUE(Drive(world, ball, {}, 2).empty());
    world.SetColliderEnabled(ball.collider, true);
    // Disabling has dropped the pair, so enabling again starts with a new enter and not with a
    // stay.
    EXPECT_EQ(Drive(world, ball, {}, 1), std::vector{PhysicsEventKind::TriggerEnter});

    world.DestroyCollider(ball.collider);
    world.Step(kStep);
    // Destroying the collider while it overlaps the zone gives no exit event either, so a listener
    // cannot count on one.
    EXPECT_TRUE(world.Events().empty());
}

// Bullets as the game fires them: small spheres at 250 units a second, their velocity set again every
// step, against a wall one unit thick built of pieces one cell long, as levels are. Bullets that hit
// keep pushing (and sliding along the wall, across the seams) for the whole two seconds.
TEST(PhysicsBullets, FastBulletsNeverPassThroughAThinWall) {
    constexpr int kBulletLayer = 8;
    // The pieces are centred on x = 30 and 1 thick, which puts the near face at 29.5.
    constexpr float kWallFace = 29.5f;
    PhysicsWorld world;
    // Bullets cross each other's paths; without this they could hit one another and not the wall.
    world.SetLayerCollision(kBulletLayer, kBulletLayer, false);
    std::set<std::uint32_t> wall;
    // 200 pieces of length 5 cover z = -500 to 500. The steepest bullet slides about 161 units a
    // second along z, or 321 in two seconds from z = -50, so it stays well within the wall.
    for (int piece = -100; piece < 100; ++piece) {
        wall.insert(AddBox(world, {30, 0, 5.0f * static_cast<float>(piece) + 2.5f}, {1, 4, 5}).index);
    }

    struct Bullet {
        test::SphereBody sphere;
        glm::vec3 velocity;
    };
    std::vector<Bullet> bullets;
    for (int i = 0; i < 100; ++i) {
        BodyDef def;
        def.position = {0, 0, static_cast<float>(i - 50)};
        def.freezeRotation = true;
        def.continuousCollision = true;
        const BodyId body = world.CreateBody(def);
        ColliderDef sphere;
        sphere.shape = ShapeType::Sphere;
        sphere.radius = 0.2f;
        sphere.layer = kBulletLayer;
        sphere.body = body;
        // The angles run from -40 to 39.2 degrees in steps of 0.8, so hits range from head-on to
        // slanting.
        const float angle = glm::radians(-40.0f + 0.8f * static_cast<float>(i));
        bullets.push_back(
            {{body, world.CreateCollider(sphere)}, 250.0f * glm::vec3(std::cos(angle), 0, std::sin(angle))});
    }

    std::set<std::uint32_t> hitWall;
    // The largest x that the centre of any bullet has reached after any step, not just at the end.
    float nearest = 0.0f;
    for (int step = 0; step < 100; ++step) {
        // At 250 units a second a step covers 5 units, five times the thickness of the wall, so a
        // bullet checked only at the end of its step could skip it entirely.
        for (const Bullet& bullet : bullets)
            world.SetLinearVelocity(bullet.sphere.body, bullet.velocity);
        world.Step(kStep);
        for (const Bullet& bullet : bullets) {
            nearest = std::max(nearest, world.GetBodyPose(bullet.sphere.body).position.x);
        }
        for (const PhysicsEvent& event : world.Events()) {
            if (event.kind != PhysicsEventKind::ContactEnter) continue;
            // The wall piece may be on either side of the event. A bullet can enter several pieces
            // as it slides across the seams, and the set counts it once.
            if (wall.contains(event.a.index)) hitWall.insert(event.b.index);
            if (wall.contains(event.b.index)) hitWall.insert(event.a.index);
        }
    }
    // A bullet of radius 0.2 rests with its centre near 29.3, so a centre at the face or beyond
    // means it has sunk into the wall.
    EXPECT_LT(nearest, kWallFace);
    // Every bullet must have hit the wall; otherwise the check above would also pass for bullets
    // that did not get there.
    EXPECT_EQ(hitWall.size(), bullets.size());
}

}  // namespace
}  // namespace engine

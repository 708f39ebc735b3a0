/*
 * Runs game objects with colliders and rigidbodies through a HeadlessRunner and checks which
 * handlers fire and what the Physics queries return. Tests set up their objects first, advance the
 * scene with runner.Frames and only then look at results. Listener turns handler calls into
 * strings, and comparing its whole list also catches repeated or unexpected events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Records enter and exit events in the order they arrive, as a prefix plus the other object's
// name. Names are stored instead of pointers, so the record stays readable after the other object
// has been destroyed.
class Listener : public ComponentOf<Listener> {
  public:
    std::vector<std::string> heard;
    // Set when the listener's object may be gone before the test reads what it heard.
    std::vector<std::string>* copyTo = nullptr;
    bool destroySelfOnContact = false;
    void OnTriggerEnter(Collider* other) override { heard.push_back("trigger+" + other->gameObject()->name); }
    void OnTriggerExit(Collider* other) override { heard.push_back("trigger-" + other->gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("contact+" + c.gameObject->name);
        if (copyTo) copyTo->push_back(heard.back());
        // Comes last, after the event has been recorded and copied, so the test can read it once
        // this object is gone.
        if (destroySelfOnContact) engine::Destroy(gameObject());
    }
};

// Adds a box collider centred on the given point, without a Rigidbody. Layer 3 is the one the
// query test names and filters by.
GameObject* Wall(const Vector3& at, const Vector3& size) {
    GameObject* wall = GameObject::Create("Wall");
    wall->tag = "Wall";
    wall->layer = 3;
    wall->transform()->SetPosition(at);
    wall->AddComponent<BoxCollider>()->size = size;
    return wall;
}

class PhysicsComponentsTest : public ::testing::Test {
  protected:
    // Must be declared before runner, which is constructed from it; members are initialised in
    // declaration order.
    Scene scene;
    HeadlessRunner runner{scene, 0.02f};
};

}  // namespace

TEST_F(PhysicsComponentsTest, BulletBodyHitsAWallAndBothSidesHear) {
    std::vector<std::string> bulletHeard;
    GameObject* wall = Wall({0, 0, 20}, {10, 4, 1});
    auto* wallEars = wall->AddComponent<Listener>();
    GameObject* bullet = GameObject::Create("Bullet");
    auto* body = bullet->AddComponent<Rigidbody>();
    // At 250 units a second the bullet covers 5 units in 0.02 seconds, while the wall is only 1
    // thick, so checking end positions alone could miss it.
    body->continuousCollision = true;
    bullet->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* bulletEars = bullet->AddComponent<Listener>();
    bulletEars->destroySelfOnContact = true;
    bulletEars->copyTo = &bulletHeard;
    body->SetVelocity({0, 0, 250});
    runner.Frames(10);
    EXPECT_EQ(bulletHeard, std::vector<std::string>{"contact+Wall"});
    // The wall must hear its contact although the bullet destroys itself in its own handler,
    // whichever of the two is called first.
    EXPECT_EQ(wallEars->heard, std::vector<std::string>{"contact+Bullet"});
    EXPECT_EQ(GameObject::Find("Bullet"), nullptr);  // destroyed from its own handler without harm
}

TEST_F(PhysicsComponentsTest, KinematicBodyFollowsItsTransformThroughATrigger) {
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    // The zone spans x = -2 to 2. The hero goes from x = -10 to 10 in 40 moves of 0.5, so it
    // passes right through.
    zone->GetComponent<BoxCollider>()->size = {4, 4, 4};
    auto* zoneEars = zone->AddComponent<Listener>();
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({-10, 0, 0});
    hero->AddComponent<Rigidbody>()->SetKinematic(true);
    hero->AddComponent<CapsuleCollider>();
    for (int i = 0; i < 40; ++i) {
        hero->transform()->Translate({0.5f, 0, 0});
        // One frame for each move, so that the physics sees the positions in between and not one
        // jump across the zone.
        runner.Frames(1);
    }
    EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"trigger+Hero", "trigger-Hero"}));
}

TEST_F(PhysicsComponentsTest, QueriesFindComponentsAndRespectLayers) {
    // GetMask below looks the layer up by this name.
    Layers::SetName(3, "Wall");
    GameObject* near = Wall({0, 0, 10}, {10, 4, 1});
    Wall({0, 0, 20}, {10, 4, 1})->name = "Far";
    runner.Frames(1);
    PhysicsHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, Layers::GetMask({"Wall"})));
    EXPECT_EQ(hit.gameObject(), near);
    // The wall is centred on z = 10 and 1 thick, so its near face is at 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
    // Both walls are on layer 3, so a mask with only layer 5 finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, LayerBit(5)));
    EXPECT_EQ(Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 100).size(), 2u);
    // The sphere reaches z = 12 and the far wall starts at 19.5, so only the near one overlaps.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 2).size(), 1u);

    // A moved static piece is seen where it is after the next step.
    near->transform()->SetPosition({0, 0, 5});
    runner.Frames(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);

    // Copies of an object with a collider are colliders of their own.
    GameObject* copy = Instantiate(near, Vector3(30, 0, 10), math::Identity());
    runner.Frames(1);
    // The original walls span x = -5 to 5, so at x = 30 the ray can only meet the copy.
    ASSERT_TRUE(Physics::Raycast({30, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject(), copy);
    Destroy(copy);
    runner.Frames(1);
    EXPECT_FALSE(Physics::Raycast({30, 1, 0}, {0, 0, 1}, 100));
}

TEST_F(PhysicsComponentsTest, IgnoredPairsPassThrough) {
    GameObject* wall = Wall({0, 0, 10}, {10, 4, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<Rigidbody>()->SetVelocity({0, 0, 20});
    auto* collider = ball->AddComponent<SphereCollider>();
    auto* ears = ball->AddComponent<Listener>();
    // Set before the first frame, so that no contact can be reported ahead of it.
    Physics::IgnoreCollision(collider, wall->GetComponent<BoxCollider>());
    runner.Frames(60);
    EXPECT_TRUE(ears->heard.empty());
    // The far face of the wall is at 10.5. An empty list alone would also pass if the ball had not
    // reached the wall.
    EXPECT_GT(ball->transform()->position().z, 12);
}

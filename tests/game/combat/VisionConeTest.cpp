// The drawn cone: how many fan directions an opening and precision give, and walls cutting
// the near fan and the far band short.
#include "game/combat/VisionCone.h"

#include "EnemyTestScene.h"

namespace game::testing {
namespace {

TEST(VisionConeFan, DirectionCountFollowsPrecisionWithTheStepCapped) {
    const struct {
        float angle;
        int precision;
        std::size_t directions;
        float first;
    } cases[] = {{30, 60, 61, -15}, {30, 0, 3, -15}, {60, 30, 31, -30}, {31, 62, 65, -16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.precision);
        const std::vector<float> fan = VisionCone::Fan_Angles(c.angle, c.precision);
        ASSERT_EQ(fan.size(), c.directions);
        EXPECT_FLOAT_EQ(fan.front(), c.first);
        EXPECT_NEAR(fan.back(), -c.first, 1e-3f);
    }
    const engine::Vector3 ahead = VisionCone::Fan_Direction(0);
    EXPECT_NEAR(ahead.z, 1.0f, 1e-6f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-6f);
}

class VisionConeTest : public EnemyTestScene {};

TEST_F(VisionConeTest, WallsCutTheNearFanAndTheFarBand) {
    Wall({0, 1.5f, 4}, {1, 3, 1});
    runner.Frames(1);
    engine::GameObject* object = engine::GameObject::Create("Cone");
    object->transform()->SetPosition({0, 1, 0});
    auto* cone = object->AddComponent<VisionCone>();
    ASSERT_TRUE(cone->nearRenderer);
    EXPECT_FALSE(cone->farRenderer);

    cone->vision_range = 10;
    cone->Rebuild();
    const engine::Mesh& near = *cone->nearRenderer->mesh;
    ASSERT_EQ(near.vertices.size(), 62u);  // apex and 61 rim points
    EXPECT_EQ(near.triangles.size(), 60u * 3u);
    EXPECT_NEAR(near.vertices[31].z, 3.5f, 1e-3f);             // straight ahead: the wall
    EXPECT_NEAR(glm::length(near.vertices[1]), 10.0f, 1e-3f);  // the edge: open

    engine::GameObject* twoLevels = engine::GameObject::Create("TwoLevels");
    twoLevels->transform()->SetPosition({0, 1, 0});
    twoLevels->SetActive(false);
    auto* banded = twoLevels->AddComponent<VisionCone>();
    banded->show_two_levels = true;
    twoLevels->SetActive(true);
    ASSERT_TRUE(banded->farRenderer);
    banded->vision_range = 10;
    banded->vision_near_range = 5;
    banded->Rebuild();
    const engine::Mesh& nearPart = *banded->nearRenderer->mesh;
    const engine::Mesh& band = *banded->farRenderer->mesh;
    EXPECT_NEAR(nearPart.vertices[31].z, 3.5f, 1e-3f);
    ASSERT_EQ(band.vertices.size(), 122u);
    EXPECT_NEAR(band.vertices[60].z, 5.0f, 1e-3f);  // inner edge
    EXPECT_NEAR(band.vertices[61].z, 5.0f, 1e-3f);  // the wall is nearer: no band here
    EXPECT_NEAR(glm::length(band.vertices[1]), 10.0f, 1e-3f);
    EXPECT_EQ(band.triangles.size(), 60u * 6u);
}

// Cones that keep their fan while nothing it depends on changed must draw exactly what cones
// casting every frame draw: through a scripted run where one stands still, one turns on the spot,
// one walks, walls appear, move and go, and a body off the cone's layers walks through the view.
TEST_F(VisionConeTest, ReusedFansDrawWhatFreshFansDrawThroughAScriptedRun) {
    struct Pair {
        VisionCone* reused;
        VisionCone* fresh;
    };
    auto make = [](const char* name, bool reuse) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* cone = object->AddComponent<VisionCone>();
        cone->show_two_levels = true;
        cone->vision_range = 10;
        cone->vision_near_range = 5;
        cone->obstacle_mask = engine::LayerBit(LevelLayers::kWall);
        cone->reuseUnchanged = reuse;
        object->SetActive(true);
        cone->SetEnabled(false);  // posed by the script below, not by an owner
        return cone;
    };
    std::vector<Pair> cones;
    for (int i = 0; i < 3; ++i)
        cones.push_back({make("Reused", true), make("Fresh", false)});
    Wall({3, 1.5f, 4}, {2, 3, 1});
    engine::GameObject* door = nullptr;
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    walker->layer = LevelLayers::kPlayer;
    walker->AddComponent<engine::SphereCollider>()->radius = 1.0f;

    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 20) {
            door = engine::GameObject::Create("Door");
            door->layer = LevelLayers::kWall;
            door->transform()->SetPosition({0, 1.5f, 6});
            door->AddComponent<engine::BoxCollider>()->size = {3, 3, 1};
        }
        if (frame == 40) door->transform()->SetPosition({-2, 1.5f, 7});
        if (frame == 60) engine::Destroy(door);
        walker->transform()->SetPosition({-6.0f + 0.15f * static_cast<float>(frame), 1, 5});
        const engine::Vector3 at[] = {{0, 1, 0}, {0, 1, 0}, {-4.0f + 0.05f * static_cast<float>(frame), 1, -1}};
        const float yaw[] = {0.0f, static_cast<float>(frame / 10) * 25.0f, 10.0f};
        for (std::size_t i = 0; i < cones.size(); ++i)
            for (VisionCone* cone : {cones[i].reused, cones[i].fresh})
                cone->transform()->SetPositionAndRotation(at[i], engine::math::Euler(0, yaw[i], 0));
        runner.Frames(1);
        for (const Pair& pair : cones) {
            pair.reused->Rebuild();
            pair.fresh->Rebuild();
            ASSERT_EQ(pair.reused->nearRenderer->mesh->vertices, pair.fresh->nearRenderer->mesh->vertices);
            ASSERT_EQ(pair.reused->nearRenderer->mesh->triangles, pair.fresh->nearRenderer->mesh->triangles);
            ASSERT_EQ(pair.reused->farRenderer->mesh->vertices, pair.fresh->farRenderer->mesh->vertices);
        }
    }
}

}  // namespace
}  // namespace game::testing

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/debug/NavDebugLines.h"
#include "engine/debug/PhysicsDebugLines.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/WorldView.h"

using namespace engine;

namespace {

// A 100 × 100 frame looking at the world origin, 4 pixels per unit: world x = -5 is pixel
// column 30, world z = +5 pixel row 30.
class DebugLinesTest : public ::testing::Test {
  protected:
    DebugLinesTest() { scene.MakeCurrent(); }

    // Draws one overlay frame and returns its pixels.
    std::vector<std::uint32_t> Frame() {
        device.Clear(Color{0.0f, 0.0f, 0.0f, 1.0f});
        DrawBatch batch;
        batch.Begin(device);
        overlay.Emit(WorldView{{0.0f, 0.0f}, 4.0f, 100, 100}, batch);
        batch.Flush();
        return device.ReadPixels();
    }
    static bool Lit(const std::vector<std::uint32_t>& pixels, int x, int y) {
        return (pixels[static_cast<std::size_t>(y) * 100 + x] & 0x00FFFFFFu) != 0;  // any of R, G, B
    }

    Scene scene;
    HeadlessRunner runner{scene};
    DebugOverlay overlay;
    SoftwareRenderDevice device{100, 100};
};

TEST_F(DebugLinesTest, ColliderOutlinesShowOnlyWhileTheOverlayIsVisible) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>()->size = {10.0f, 2.0f, 10.0f};
    runner.Frames(2);  // colliders join the physics world at its next step
    PhysicsDebugLines::AddTo(overlay, scene);

    EXPECT_FALSE(Lit(Frame(), 30, 50));
    overlay.SetVisible(true);
    const auto pixels = Frame();
    EXPECT_TRUE(Lit(pixels, 30, 50));   // the box's left edge
    EXPECT_TRUE(Lit(pixels, 50, 30));   // its top edge
    EXPECT_FALSE(Lit(pixels, 50, 50));  // nothing inside
}

TEST_F(DebugLinesTest, NavigationMeshBoundaryIsDrawnAndASceneWithoutOneDrawsNothing) {
    overlay.SetVisible(true);
    NavDebugLines::AddTo(overlay, scene);
    PhysicsDebugLines::AddTo(overlay, scene);
    const auto empty = Frame();
    EXPECT_EQ(
        std::count_if(empty.begin(), empty.end(), [](std::uint32_t p) { return (p & 0x00FFFFFFu) != 0; }), 0);

    GameObject* level = GameObject::Create("Level");
    auto* surface = level->AddComponent<NavMeshSurface>();
    GameObject* floor = GameObject::Create("Floor", level->transform());
    auto* source = floor->AddComponent<NavMeshSource>();
    source->kind = NavMeshSource::Kind::Floor;
    source->size = {16.0f, 0.0f, 16.0f};
    ASSERT_TRUE(surface->BuildNavMesh().Ok());
    const auto pixels = Frame();
    // The walkable area stops short of the floor's edge by the agent radius, so look for the
    // boundary along a row through the middle, left of centre.
    bool boundary = false;
    for (int x = 10; x < 50; ++x)
        boundary = boundary || Lit(pixels, x, 50);
    EXPECT_TRUE(boundary);
}

}  // namespace

// The follow controller: target point from influences and offsets, and boundaries that keep
// the view inside the level.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraZoomTrigger.h"

using namespace engine;

namespace {

class Follow : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(540, 960);  // half view: 5 x 8.889 units at size 10... see kHalfW
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 50, 0});
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 8.0f;
        follow = cameraObject->AddComponent<CameraFollow>();
        follow->followSmoothness = 0.0f;
    }
    Transform* Target(const Vector3& at) {
        GameObject* object = GameObject::Create("Target");
        object->transform()->SetPosition(at);
        return object->transform();
    }
    Vector2 CameraXZ() const {
        const Vector3 p = camera->transform()->position();
        return {p.x, p.z};
    }

    static constexpr float kHalfH = 8.0f;
    static constexpr float kHalfW = 8.0f * 540.0f / 960.0f;
    Scene scene;
    HeadlessRunner runner{scene};
    Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(Follow, TargetsPullByInfluenceWithOffsets) {
    Transform* a = Target({10, 0, 20});
    Transform* b = Target({-10, 0, 0});
    follow->AddCameraTarget(a, 1.0f, 1.0f, 0.0f, {2, -4});
    follow->AddCameraTarget(b, 1.0f, 0.0f);  // counts for x only
    runner.Frames(1);
    EXPECT_NEAR(CameraXZ().x, 1.0f, 1e-4f);   // (12 + -10) / 2
    EXPECT_NEAR(CameraXZ().y, 16.0f, 1e-4f);  // only a counts: 20 - 4
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 50.0f);

    a->SetPosition({30, 0, 40});
    runner.Frames(1);
    EXPECT_NEAR(CameraXZ().x, 11.0f, 1e-4f);
    follow->RemoveAllCameraTargets();
    follow->AddCameraTarget(b, 0.5f, 0.5f);
    runner.Frames(1);
    EXPECT_NEAR(CameraXZ().x, -10.0f, 1e-4f);
    EXPECT_NEAR(CameraXZ().y, 0.0f, 1e-4f);
}

TEST_F(Follow, TransitionEasesANewTargetIn) {
    follow->AddCameraTarget(Target({0, 0, 0}));
    runner.Frames(1);
    follow->RemoveCameraTarget(follow->CameraTargets()[0].target.Get(), 1.0f);
    follow->AddCameraTarget(Target({10, 0, 0}), 1.0f, 1.0f, 1.0f);
    runner.Seconds(0.5f);
    EXPECT_GT(CameraXZ().x, 2.0f);
    EXPECT_LT(CameraXZ().x, 8.0f);
    runner.Seconds(0.6f);
    EXPECT_NEAR(CameraXZ().x, 10.0f, 1e-3f);
    EXPECT_EQ(follow->CameraTargets().size(), 1u);
}

TEST_F(Follow, BoundariesKeepTheViewInside) {
    NumericBoundaries& b = follow->numericBoundaries();
    b = {true, 100.0f, true, -20.0f, true, -30.0f, true, 30.0f};
    Transform* target = Target({0, 0, 0});
    follow->AddCameraTarget(target);
    struct Case {
        Vector3 target;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0}},                           // well inside: follows
        {{-100, 0, 0}, {-30 + kHalfW, 0}},             // left edge
        {{100, 0, 500}, {30 - kHalfW, 100 - kHalfH}},  // top-right corner
        {{5, 0, -25}, {5, -20 + kHalfH}},              // bottom edge
    };
    for (const Case& c : cases) {
        target->SetPosition(c.target);
        runner.Frames(1);
        EXPECT_NEAR(CameraXZ().x, c.expected.x, 1e-3f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR(CameraXZ().y, c.expected.y, 1e-3f) << c.target.x << "," << c.target.z;
    }
    // A strip narrower than the view: the view shrinks to it, centred on it.
    b.leftBoundary = -2.0f;
    b.rightBoundary = 4.0f;
    runner.Frames(1);
    EXPECT_NEAR(CameraXZ().x, 1.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize * 540.0f / 960.0f, 3.0f, 1e-3f);
    follow->Reset(true, true, true);
    EXPECT_NEAR(CameraXZ().x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);
}

TEST_F(Follow, AWindowWiderOrTallerThanTheBoundariesShowsNothingPastThem) {
    // A level 40 wide and 30 deep; the view is 2 x 8 deep and 2 x 8 x aspect wide.
    follow->numericBoundaries() = {true, 15.0f, true, -15.0f, true, -20.0f, true, 20.0f};
    Transform* target = Target({-100, 0, -100});
    follow->AddCameraTarget(target);
    struct Window {
        int width, height;
        float size;  // what the camera shows
    };
    const Window windows[] = {
        {540, 960, 8.0f},     // portrait: fits as asked
        {1920, 1080, 8.0f},   // 16:9 landscape: 28.4 wide, fits
        {3200, 1080, 6.75f},  // wider than the level: shrinks to 40 wide
        {100, 1000, 8.0f},    // back to narrow: the asked size again
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(::testing::Message() << w.width << " x " << w.height);
        Screen::SetSize(w.width, w.height);
        runner.Frames(1);
        EXPECT_NEAR(camera->orthographicSize, w.size, 1e-3f);
        const float halfW =
            camera->orthographicSize * static_cast<float>(w.width) / static_cast<float>(w.height);
        EXPECT_GE(CameraXZ().x - halfW, -20.0f - 1e-3f);
        EXPECT_GE(CameraXZ().y - camera->orthographicSize, -15.0f - 1e-3f);
    }
    // A shallow strip shrinks the depth too; a zoom asks from the asked size, not the shown one.
    Screen::SetSize(540, 960);
    follow->numericBoundaries().topBoundary = -5.0f;
    runner.Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-3f);
    follow->ZoomTo(12.0f, 0.0f);
    runner.Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-3f);
    follow->numericBoundaries().topBoundary = 15.0f;
    runner.Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 12.0f, 1e-3f);
    Screen::SetSize(540, 960);
}

TEST_F(Follow, CoveredBandsFrameTheTargetBetweenThemAndKeepThemOffTheBoundaries) {
    // 960 rows: 160 covered at the top, 80 at the bottom; the uncovered area is 720 rows, 0.75
    // of the view, and its middle lies 40 rows (0.75 units at size 8) below the output's middle.
    follow->viewInsets = {160.0f, 80.0f};
    Transform* target = Target({0, 0, 0});
    follow->AddCameraTarget(target);
    const float ppu = 960.0f / (2.0f * kHalfH);
    const float shift = 40.0f / ppu;
    const float halfVisible = 0.75f * kHalfH;
    runner.Frames(1);
    EXPECT_NEAR(CameraXZ().y, shift, 1e-3f);  // the target sits in the middle of what shows

    NumericBoundaries& b = follow->numericBoundaries();
    b = {true, 100.0f, true, -20.0f, true, -30.0f, true, 30.0f};
    struct Case {
        float targetZ;
        float visibleTop, visibleBottom;  // world z of the uncovered area's edges
    };
    for (const Case& c : {Case{500.0f, 100.0f, 100.0f - 2.0f * halfVisible},
                          Case{-500.0f, -20.0f + 2.0f * halfVisible, -20.0f}}) {
        SCOPED_TRACE(c.targetZ);
        target->SetPosition({0, 0, c.targetZ});
        runner.Frames(1);
        const float middle = CameraXZ().y - shift;
        EXPECT_NEAR(middle + halfVisible, c.visibleTop, 1e-3f);
        EXPECT_NEAR(middle - halfVisible, c.visibleBottom, 1e-3f);
    }
    // A depth shallower than the uncovered area: the view shrinks until that area fits.
    b.topBoundary = -10.0f;
    runner.Frames(1);
    EXPECT_NEAR(camera->orthographicSize * 0.75f, 5.0f, 1e-3f);
}

TEST_F(Follow, MinimumWidthDeepensTheViewOfNarrowWindowsOnly) {
    follow->minViewWidth = 20.0f;
    follow->AddCameraTarget(Target({0, 0, 0}));
    struct Window {
        int width, height;
        float size;
    };
    for (const Window& w : {Window{540, 960, 10.0f * 960.0f / 540.0f}, Window{1080, 2400, 10.0f * 2400.0f / 1080.0f},
                            Window{1920, 1080, 8.0f}}) {
        SCOPED_TRACE(::testing::Message() << w.width << " x " << w.height);
        Screen::SetSize(w.width, w.height);
        runner.Frames(1);
        EXPECT_NEAR(camera->orthographicSize, w.size, 1e-3f);
    }
    // Boundaries narrower than the minimum still win.
    Screen::SetSize(540, 960);
    follow->numericBoundaries() = {false, 0.0f, false, 0.0f, true, -6.0f, true, 6.0f};
    runner.Frames(1);
    EXPECT_NEAR(camera->orthographicSize * 540.0f / 960.0f, 6.0f, 1e-3f);
}

TEST_F(Follow, ZoomZoneZoomsInAndBackWithCallback) {
    Transform* hero = Target({0, 0, -50});
    follow->AddCameraTarget(hero);
    GameObject* kit = GameObject::Create("Kit");
    kit->transform()->SetPosition({0, 0, 0});
    auto* zone = kit->AddComponent<CameraZoomTrigger>();
    zone->zoomSize = 4.0f;
    zone->zoomDuration = 0.5f;
    runner.Frames(2);
    hero->SetPosition({1, 0, 1});
    runner.Seconds(0.25f);
    EXPECT_LT(camera->orthographicSize, 8.0f);
    EXPECT_GT(camera->orthographicSize, 4.0f);
    runner.Seconds(0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f);
    bool finished = false;
    zone->ZoomBack([&] { finished = true; });
    runner.Seconds(0.6f);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);  // stays out while the hero is still inside
}

}  // namespace

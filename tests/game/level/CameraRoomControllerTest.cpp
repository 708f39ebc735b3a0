// The camera room of a level: wherever the hero stands, the part of the view the overlay leaves
// uncovered shows the level and its outer wall, never empty space past the wall, for single and
// mixed sizes and for the shapes of window a phone or a desktop gives; and a portrait phone
// sees most of a map's width.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/level/CameraRoomController.h"

namespace game {
namespace {

// Outer faces of the outer wall, from the grid: the cell in column c has its centre at
// 5c - 92.5, column 0 and column `column` + 1 are wall (rows the same way on z).
struct LevelEdges {
    float left, right, bottom, top;
};

LevelEdges Edges(int column, int row) {
    return {-95.0f, 5.0f * static_cast<float>(column + 1) - 90.0f, -95.0f,
            5.0f * static_cast<float>(row + 1) - 90.0f};
}

class CameraRoomControllerTest : public ::testing::Test {
  protected:
    CameraRoomControllerTest() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 50, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 20.0f;  // the game's camera
        follow = cameraObject->AddComponent<engine::CameraFollow>();
        follow->followSmoothness = 0.0f;
        follow->minViewWidth = CameraRoomController::kViewWidth;
        room = cameraObject->AddComponent<CameraRoomController>();
        room->cameraFollow = follow;
        engine::GameObject* top = engine::GameObject::Create("TopBoundary");
        top->transform()->SetPosition({3, 4, 0});
        room->topBoundary = top->transform();
        hero = engine::GameObject::Create("Hero")->transform();
        follow->AddCameraTarget(hero);
    }
    ~CameraRoomControllerTest() override { engine::Screen::SetSize(540, 960); }

    // The overlay's bands on a window: its top row and a banner, 160 and 150 units of the
    // 1080 x 1920 reference canvas, which scales by its shorter fit.
    struct Bands {
        float top, bottom;
    };
    static Bands Overlay(int width, int height) {
        const float scale = std::min(width / 1080.0f, height / 1920.0f);
        return {160.0f * scale, 150.0f * scale};
    }
    // World z of the uncovered area's edges.
    float Visible_Top(int height, const Bands& bands) const {
        const float ppu = height / (2.0f * camera->orthographicSize);
        return camera->transform()->position().z + camera->orthographicSize - bands.top / ppu;
    }
    float Visible_Bottom(int height, const Bands& bands) const {
        const float ppu = height / (2.0f * camera->orthographicSize);
        return camera->transform()->position().z - camera->orthographicSize + bands.bottom / ppu;
    }

    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    engine::Camera* camera = nullptr;
    engine::CameraFollow* follow = nullptr;
    CameraRoomController* room = nullptr;
    engine::Transform* hero = nullptr;
};

TEST_F(CameraRoomControllerTest, RoomAndBoundariesFollowTheLevelSize) {
    struct Case {
        int column, row;
        engine::Vector2 center;
        float width, height, top;
    };
    // Across: between the side walls' centres; along the depth: to the far wall faces.
    for (const Case& c : {Case{12, 28, {-60.0f, -20.0f}, 65.0f, 150.0f, 50.0f},
                          Case{25, 28, {-27.5f, -20.0f}, 130.0f, 150.0f, 50.0f},
                          Case{12, 57, {-60.0f, 52.5f}, 65.0f, 295.0f, 195.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.column << " x " << c.row);
        room->Set_Room_Size(c.column, c.row);
        room->Set_Boundary();
        const engine::CameraRect& r = room->currentRoom;
        EXPECT_FLOAT_EQ(r.center.x, c.center.x);
        EXPECT_FLOAT_EQ(r.center.y, c.center.y);
        EXPECT_FLOAT_EQ(r.width, c.width);
        EXPECT_FLOAT_EQ(r.height, c.height);
        ASSERT_EQ(follow->rooms().rooms.size(), 1u);
        EXPECT_FLOAT_EQ(follow->rooms().rooms.front().height, c.height);
        // The marker sits on the top wall's inner face, keeping its x and height.
        EXPECT_FLOAT_EQ(room->topBoundary->position().z, c.top);
        EXPECT_FLOAT_EQ(room->topBoundary->position().x, 3.0f);
        const engine::NumericBoundaries& b = follow->numericBoundaries();
        EXPECT_TRUE(b.useTopBoundary && b.useBottomBoundary && b.useLeftBoundary && b.useRightBoundary);
        EXPECT_FLOAT_EQ(b.topBoundary, Edges(c.column, c.row).top);
        EXPECT_FLOAT_EQ(b.bottomBoundary, Edges(c.column, c.row).bottom);
        EXPECT_FLOAT_EQ(b.leftBoundary, r.left());
        EXPECT_FLOAT_EQ(b.rightBoundary, r.right());
    }
}

TEST_F(CameraRoomControllerTest, ViewStaysInsideTheLevelOnEveryWindowShape) {
    struct Level {
        int column, row;
    };
    struct Window {
        int width, height;
    };
    // Portrait phones from 4:3 tablets to 20:9, the default window, a square window, and
    // landscape desktop windows wider than a single map.
    const Window windows[] = {{540, 960}, {1080, 2400}, {768, 1024}, {1080, 1080}, {1280, 720}, {2560, 1080}};
    for (const Level& level : {Level{12, 28}, Level{25, 28}, Level{12, 57}}) {
        room->Set_Room_Size(level.column, level.row);
        room->Set_Boundary();
        const LevelEdges edges = Edges(level.column, level.row);
        for (const Window& window : windows) {
            engine::Screen::SetSize(window.width, window.height);
            const Bands bands = Overlay(window.width, window.height);
            room->Set_Covered_Bands(bands.top, bands.bottom);
            // The hero in each corner, along each wall, inside and past the level's edges.
            for (const float x :
                 {edges.left - 40.0f, edges.left + 5.0f, -40.0f, edges.right - 5.0f, edges.right + 40.0f})
                for (const float z :
                     {edges.bottom - 40.0f, edges.bottom + 5.0f, 0.0f, edges.top - 5.0f, edges.top + 40.0f}) {
                    SCOPED_TRACE(::testing::Message()
                                 << level.column << " x " << level.row << " in " << window.width << " x "
                                 << window.height << ", hero at " << x << ", " << z);
                    hero->SetPosition({x, 0, z});
                    runner.Frames(1);
                    const float halfW = camera->orthographicSize * static_cast<float>(window.width) /
                                        static_cast<float>(window.height);
                    const engine::Vector3 eye = camera->transform()->position();
                    EXPECT_GE(eye.x - halfW, edges.left - 1e-3f);
                    EXPECT_LE(eye.x + halfW, edges.right + 1e-3f);
                    EXPECT_GE(Visible_Bottom(window.height, bands), edges.bottom - 1e-3f);
                    EXPECT_LE(Visible_Top(window.height, bands), edges.top + 1e-3f);
                }
        }
    }
}

TEST_F(CameraRoomControllerTest, PortraitPhonesSeeEightOfTwelveColumnsClearOfTheOverlay) {
    room->Set_Room_Size(12, 28);
    room->Set_Boundary();
    struct Window {
        int width, height;
    };
    // 9:16 at three sizes, 20:9, 19.5:9 and a 3:4 tablet.
    for (const Window& window :
         {Window{540, 960}, Window{720, 1280}, Window{1080, 1920}, Window{1080, 2400}, Window{1170, 2532},
          Window{768, 1024}}) {
        SCOPED_TRACE(::testing::Message() << window.width << " x " << window.height);
        engine::Screen::SetSize(window.width, window.height);
        const Bands bands = Overlay(window.width, window.height);
        room->Set_Covered_Bands(bands.top, bands.bottom);
        // Whole columns in view, wherever the hero walks across the map.
        int fewest = 12;
        for (float x = -95.0f; x <= -25.0f; x += 0.5f) {
            hero->SetPosition({x, 0, 0});
            runner.Frames(1);
            const float halfW = camera->orthographicSize * static_cast<float>(window.width) /
                                static_cast<float>(window.height);
            const float eye = camera->transform()->position().x;
            int whole = 0;
            for (int column = 1; column <= 12; ++column) {
                const float left = 5.0f * static_cast<float>(column) - 95.0f;
                if (left >= eye - halfW - 1e-3f && left + 5.0f <= eye + halfW + 1e-3f) ++whole;
            }
            fewest = std::min(fewest, whole);
        }
        EXPECT_GE(fewest, 8);
        // And a good depth of the maze between the top row and the banner: ten rows or more.
        EXPECT_GE(Visible_Top(window.height, bands) - Visible_Bottom(window.height, bands), 50.0f);
    }
}

}  // namespace
}  // namespace game

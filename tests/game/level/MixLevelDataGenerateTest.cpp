/*
 * Checks that two level maps are joined into one set of level data along either axis, and that the
 * joined size reaches the camera's room. The fixture builds a scene holding a generator and a
 * camera room, and each test fills the generator's list and calls Get_Mix_Level_Data. The results
 * are compared with the same maps fetched directly from LevelDataManager.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/level/CameraRoomController.h"
#include "game/level/MixLevelDataGenerate.h"

namespace game {
namespace {

using Orientation = LevelDataManager::LevelOrientation;
using Axis = MixLevelDataGenerate::Axis;

class MixLevelDataGenerateTest : public ::testing::Test {
  protected:
    MixLevelDataGenerateTest() {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        // The generator is never handed the room created below, yet the test reads the joined size
        // from that room after the call, so both must live in the same current scene.
        generator = engine::GameObject::Create("Mix")->AddComponent<MixLevelDataGenerate>();
        auto* cameraObject = engine::GameObject::Create("Camera");
        room = cameraObject->AddComponent<CameraRoomController>();
        room->cameraFollow = cameraObject->AddComponent<engine::CameraFollow>();
    }
    engine::Scene scene;
    MixLevelDataGenerate* generator = nullptr;
    CameraRoomController* room = nullptr;
};

TEST_F(MixLevelDataGenerateTest, SecondMapIsShiftedPastTheSeam) {
    const auto first = LevelDataManager::Get_Level(4, Orientation::Default);
    const auto second = LevelDataManager::Get_Level(9, Orientation::ReverseMirror);
    ASSERT_TRUE(first && second);
    struct Case {
        Axis axis;
        int column, row;
        double dx, dz;
        float roomWidth, roomHeight;
    };
    // The maps are one cell apart at 5 units per cell: side by side 12 + 1 + 12 = 25 columns and a
    // shift of 13 * 5 = 65, stacked 28 + 1 + 28 = 57 rows and a shift of 29 * 5 = 145.
    for (const Case& c :
         {Case{Axis::Horizontal, 25, 28, 65, 0, 130, 150}, Case{Axis::Vertical, 12, 57, 0, 145, 65, 295}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        generator->LevelMixAxis = c.axis;
        generator->LevelsToCombine = {{4, Orientation::Default}, {9, Orientation::ReverseMirror}};
        const auto mixed = generator->Get_Mix_Level_Data();
        ASSERT_TRUE(mixed);
        EXPECT_EQ(mixed->column, c.column);
        EXPECT_EQ(mixed->row, c.row);
        EXPECT_EQ(mixed->playerPoint, first->playerPoint);
        ASSERT_EQ(mixed->enemyPoints.size(), first->enemyPoints.size() + second->enemyPoints.size());
        ASSERT_EQ(mixed->obstacle.size(), first->obstacle.size() + second->obstacle.size());
        // The second map's points follow the first map's, so the first map's count is the index of
        // the first shifted enemy.
        const auto& moved = mixed->enemyPoints[first->enemyPoints.size()];
        EXPECT_EQ(moved.x, second->enemyPoints[0].x + c.dx);
        EXPECT_EQ(moved.z, second->enemyPoints[0].z + c.dz);
        const auto& piece = mixed->obstacle.back();
        EXPECT_EQ(piece.name, second->obstacle.back().name);
        EXPECT_EQ(piece.rotation, second->obstacle.back().rotation);
        EXPECT_EQ(piece.position.z, second->obstacle.back().position.z + c.dz);
        EXPECT_EQ(mixed->floor.back().scale, second->floor.back().scale);
        EXPECT_EQ(room->currentRoom.width, c.roomWidth);
        EXPECT_EQ(room->currentRoom.height, c.roomHeight);
    }
}

TEST_F(MixLevelDataGenerateTest, MissingMapsPlayTheFirstLevelAsset) {
    const auto fallback = LevelDataManager::Get_Level(1, Orientation::Default);
    generator->LevelsToCombine = {{0, Orientation::DefaultMirror}, {2, Orientation::Default}};
    const auto mixed = generator->Get_Mix_Level_Data();
    ASSERT_TRUE(mixed && fallback);
    EXPECT_EQ(mixed->playerPoint, fallback->playerPoint);

    // A list with a single entry must give back data equal to the fallback itself, with no joining
    // applied.
    generator->LevelsToCombine = {{3, Orientation::Default}};
    EXPECT_EQ(generator->Get_Mix_Level_Data(), fallback);
}

}  // namespace
}  // namespace game

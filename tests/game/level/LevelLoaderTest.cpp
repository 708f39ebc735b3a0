/*
 * Checks how LevelLoader turns level data into scene pieces: the outer ring, the seam between
 * joined maps, the list of free cells, the walkable mesh, and the clear. Many tests fill
 * _levelData by hand and call single build steps, running a frame where colliders must exist
 * before the next step queries them. Others build whole levels through the scene fixture and look
 * at the result. The last two cover piece templates: a missing one stops placement, and each wall
 * picture must match its style.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LevelSceneFixture.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelPieceTemplates.h"
#include "game/level/ObstaclePieces.h"

namespace game {
namespace {

using engine::Vector3;
using Orientation = LevelDataManager::LevelOrientation;

// Cells are 5 units wide and counted from 1: index 1 gives -87.5, 12 gives -32.5 and 28 gives
// 47.5. Index 0 is the outer ring at -92.5. Columns and rows share the formula.
float Centre(int index) {
    return 5.0f * static_cast<float>(index) - 92.5f;
}

// Bounds are inclusive and the size is in cells, not units. Columns 1 to 12 and rows 1 to 28 give
// the centre (-60, 0, -20) and the size (12, 1, 28).
LevelLoader::FloorDataInVector3 FloorOver(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    const auto columns = static_cast<float>(lastColumn - firstColumn + 1);
    const auto rows = static_cast<float>(lastRow - firstRow + 1);
    return {
        "FLOOR_CONCRETE",
        {0.5f * (Centre(firstColumn) + Centre(lastColumn)), 0, 0.5f * (Centre(firstRow) + Centre(lastRow))},
        {columns, 1, rows}};
}

class LevelLoaderTest : public testing::LevelSceneFixture {
  protected:
    void UseGrid(int column, int row) {
        // Starts from an empty record so that obstacles and floors of an earlier round in the same
        // test don't carry over.
        loader->_levelData = {};
        loader->_levelData.column = column;
        loader->_levelData.row = row;
    }
    // Places what _levelData holds and lets the colliders come into being.
    void Place(bool withOuterWall) {
        loader->Set_Obstacle();
        loader->Set_Plane();
        if (withOuterWall) loader->Set_Around_Wall();
        runner.Frames(1);
    }
    // Returns the pieces in child order, which the tests below match by index against the order of
    // placement.
    std::vector<engine::GameObject*> Pieces() const {
        std::vector<engine::GameObject*> pieces;
        for (engine::Transform* child : loader->_obstacleContainer->transform()->children())
            pieces.push_back(child->gameObject());
        return pieces;
    }
    void UseTwoMaps() {
        loader->mixLevelGenerater->LevelsToCombine = {{1, Orientation::Default}, {2, Orientation::Default}};
    }
};

TEST_F(LevelLoaderTest, OuterWallRingOfASingleMap) {
    UseGrid(12, 28);
    loader->Set_Around_Wall();
    const auto& pieces = loader->_outerWallContainer->transform()->children();
    // Two sides of 28, two of 12 and four corners make 84 pieces: the straight ones at indices 0
    // to 79, the corners from 80 on.
    ASSERT_EQ(pieces.size(), 28u + 28u + 12u + 12u + 4u);
    const auto named = [&](const char* name) {
        return std::count_if(pieces.begin(), pieces.end(),
                             [&](auto* t) { return t->gameObject()->name == name; });
    };
    EXPECT_EQ(named("OuterWall"), 80);
    EXPECT_EQ(named("OuterCorner"), 4);
    // Last straight piece is the south one under column 12; the corners close the ring at E and N.
    EXPECT_EQ(pieces[79]->position(), Vector3(-32.5f, 0, -92.5f));
    EXPECT_EQ(pieces[82]->position(), Vector3(-27.5f, 0, 52.5f));
    EXPECT_NEAR(pieces[28]->eulerAngles().y, 90.0f, 1e-3);
    // Every ring cell is tagged "OuterWall" at wall height and named for the seam rule.
    runner.Frames(1);
    engine::PhysicsHit hit;
    // The ray starts inside the map and runs west. The ring cell is centred on -92.5 and reaches
    // 2.5 to each side, so its inner face is at -90.
    ASSERT_TRUE(engine::Physics::Raycast({-80, 1, -60}, {-1, 0, 0}, hit, 20.0f));
    EXPECT_NEAR(hit.point.x, -90.0f, 1e-3);
    EXPECT_EQ(hit.gameObject()->tag, "OuterWall");
    EXPECT_NE(hit.gameObject()->name.find("SURROUND"), std::string::npos);
}

// A 3 x 2 map: a wall piece in cell (1, 1), a crate in (3, 2), floor everywhere.
TEST_F(LevelLoaderTest, FreeCellScanSkipsWallsCratesAndTheOuterRing) {
    UseGrid(3, 2);
    loader->_levelData.obstacle = {{"WALL_V1_MID", {Centre(1), 0, Centre(1)}, {0, 0, 0}},
                                   {"BOX_CRATE", {Centre(3), 0, Centre(2)}, {0, 0, 0}}};
    loader->_levelData.floor = {FloorOver(1, 3, 1, 2)};
    Place(true);
    // The scan runs column by column with the rows inside, which fixes the order below: (1, 2),
    // (2, 1), (2, 2), (3, 1). The six inner cells less the wall and the crate leave these four.
    loader->Set_Blank_Space_Point();
    // 4 x 3 positions scanned (columns 0..3, rows 0..2): 6 on the ring, 2 blocked.
    const std::vector<Vector3> expected = {{Centre(1), 0, Centre(2)},
                                           {Centre(2), 0, Centre(1)},
                                           {Centre(2), 0, Centre(2)},
                                           {Centre(3), 0, Centre(1)}};
    EXPECT_EQ(loader->BlankSpacePoint, expected);

    // Without the outer wall the ring reads as free, which is why its pieces carry a "Wall" cap.
    loader->_outerWallContainer->SetActive(false);
    runner.Frames(1);
    loader->Set_Blank_Space_Point();
    // The six extra cells are the three rows of column 0 and columns 1 to 3 of row 0.
    EXPECT_EQ(loader->BlankSpacePoint.size(), 4u + 6u);
}

TEST_F(LevelLoaderTest, ColumnSeamIsThinnedToItsNorthernHalf) {
    for (const bool outerWallFirst : {false, true}) {
        SCOPED_TRACE(outerWallFirst ? "outer wall placed first" : "outer wall placed later");
        UseGrid(25, 28);
        UseTwoMaps();
        // Two 12-column maps leave column 13, at x = -27.5, without floor as the seam.
        loader->_levelData.floor = {FloorOver(1, 12, 1, 28), FloorOver(14, 25, 1, 28)};
        Place(outerWallFirst);
        loader->Middle_Line_For_Column(28, 25);
        std::vector<Vector3> expected;
        // Every second one of the 28 seam rows stays, which leaves rows 2 to 28 in steps of two,
        // 14 points. Dropping the first half leaves the seven from row 16 up.
        for (int r = 16; r <= 28; r += 2)
            expected.push_back({-27.5f, 0, Centre(r)});
        EXPECT_EQ(loader->_roomBox, expected);
        const auto pieces = Pieces();
        ASSERT_EQ(pieces.size(), 7u);
        // The remaining points are two cells apart, so none has a direct neighbour and each piece
        // stands alone as a square. The last one is checked separately because row 28 touches the
        // ring.
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
            EXPECT_EQ(pieces[i]->name, "WALL_V1_SQUARE");
        // Next to the outer wall the seam piece joins it.
        EXPECT_EQ(pieces.back()->name, outerWallFirst ? "WALL_V1_MID" : "WALL_V1_SQUARE");
        engine::Destroy(loader->_obstacleContainer.Get());
        engine::Destroy(loader->_floorContainer.Get());
        engine::Destroy(loader->_outerWallContainer.Get());
        // The destroyed containers need a frame to go; otherwise their pieces and colliders could
        // affect the second round.
        runner.Frames(1);
    }
}

TEST_F(LevelLoaderTest, RowSeamThinning) {
    struct Case {
        int upperFloorColumns;
        bool reverse;
        bool result;
        std::vector<int> seamColumns;
    };
    const Case cases[] = {
        {11, true, true, {2, 4, 6, 8, 10}},  // 11 points, below the threshold of 12
        {12, true, true, {8, 10, 12}},       // 12 points: 6 remain, then the first half goes
        {12, false, false, {}},              // the threshold reached without reverse gives up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upperFloorColumns);
        // 57 rows are two maps of 28 with the seam in row 29, at z = 52.5. Only row 30, just above
        // it, gets floor, so the width of that floor decides how many seam points are found.
        UseGrid(12, 57);
        loader->_levelData.floor = {FloorOver(1, c.upperFloorColumns, 30, 30)};
        Place(false);
        EXPECT_EQ(loader->Middle_Line_For_Row(12, c.reverse), c.result);
        std::vector<Vector3> expected;
        for (int column : c.seamColumns)
            expected.push_back({Centre(column), 0, 52.5f});
        EXPECT_EQ(loader->_roomBox, expected);
        // One piece per remaining point; when the method gives up, nothing may have been placed
        // either.
        EXPECT_EQ(Pieces().size(), expected.size());
        engine::Destroy(loader->_obstacleContainer.Get());
        engine::Destroy(loader->_floorContainer.Get());
        runner.Frames(1);
    }
}

TEST_F(LevelLoaderTest, SeamPieceFollowsItsNeighbours) {
    struct Case {
        std::vector<Vector3> roomBox;
        bool forHorizontal;
        const char* piece;
        float yaw;
    };
    const Vector3 p(-27.5f, 0, 0);
    const Vector3 north = p + Vector3(0, 0, 5), south = p - Vector3(0, 0, 5);
    const Vector3 east = p + Vector3(5, 0, 0), west = p - Vector3(5, 0, 0);
    // A true flag makes the piece look north and south, a false one east and west. Two neighbours
    // give a middle piece and one gives an end whose yaw depends on the side: north 270, south 90,
    // east 0, west 180. With none it is a square.
    const Case cases[] = {
        {{p, north, south}, true, "WALL_V1_MID", 90}, {{p, north}, true, "WALL_V1_END", 270},
        {{p, south}, true, "WALL_V1_END", 90},        {{p}, true, "WALL_V1_SQUARE", 0},
        {{p, east, west}, false, "WALL_V1_MID", 0},   {{p, east}, false, "WALL_V1_END", 0},
        {{p, west}, false, "WALL_V1_END", 180},
    };
    UseGrid(25, 28);
    // The level is empty, but this step creates the container that Pieces reads. The outer wall is
    // left out because it would count as a neighbour.
    Place(false);
    for (const Case& c : cases) {
        // The list is replaced for each case, so only the points named there can act as
        // neighbours.
        loader->_roomBox = c.roomBox;
        loader->Fill_The_Room(p, c.forHorizontal);
    }
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), std::size(cases));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i]->name, cases[i].piece);
        // Folds the angle into 0 to 360, so that -90 and 270 count as the same yaw.
        EXPECT_NEAR(std::fmod(pieces[i]->transform()->eulerAngles().y + 360.0f, 360.0f), cases[i].yaw, 1e-3);
    }
}

TEST_F(LevelLoaderTest, ApproximateSeamPointMatch) {
    // Height is ignored, as the 3 shows, and a difference of 0.00001 in x still matches while 0.1
    // does not.
    EXPECT_TRUE(LevelLoader::ContainsVector3(-27.5f, 0, {{-27.50001f, 3, 0}}));
    EXPECT_FALSE(LevelLoader::ContainsVector3(-27.5f, 0, {{-27.6f, 0, 0}}));
}

TEST_F(LevelLoaderTest, BuiltMapHasAWalkablePathBetweenItsPoints) {
    ASSERT_TRUE(BuildSingle(1, Orientation::Default));
    EXPECT_EQ(loader->_levelData.column, 12);
    EXPECT_EQ(loader->EnemyStopPoint, loader->_levelData.stopPoints);
    EXPECT_FALSE(loader->BlankSpacePoint.empty());
    const auto& mesh = engine::NavigationSystem::Of(scene).mesh();
    ASSERT_TRUE(mesh.IsBuilt());
    const Vector3 from = loader->_levelData.playerPoint;
    const Vector3 to = loader->_levelData.enemyPoints.back();
    const auto path = mesh.FindPath(from, to);
    // Must hold before the last corner is read, since a path without corners would make back()
    // undefined.
    ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
    EXPECT_LT(engine::math::Distance(path.corners.back(), to), 0.5f);
    // A point inside a wall block is not walkable ground.
    const auto& wall = loader->_levelData.obstacle.front();
    // The small search radius keeps the query from finding walkable floor beside the wall.
    const auto onMesh = mesh.SamplePosition(wall.position, 0.1f);
    EXPECT_FALSE(onMesh.has_value());
}

TEST_F(LevelLoaderTest, MixedLevelJoinsBothHalvesAcrossTheSeam) {
    loader->CurrentLevelType = LevelLoader::LevelType::Mix;
    loader->mixLevelGenerater->LevelMixAxis = MixLevelDataGenerate::Axis::Horizontal;
    UseTwoMaps();
    ASSERT_TRUE(BuildChosen());
    // Two maps of 12 columns and the seam column between them.
    EXPECT_EQ(loader->_levelData.column, 25);
    // No free cell on the outer ring, and the seam line has free cells of its own.
    EXPECT_TRUE(std::none_of(loader->BlankSpacePoint.begin(), loader->BlankSpacePoint.end(),
                             [](const Vector3& p) { return p.x < -90.0f || p.z < -90.0f; }));
    EXPECT_TRUE(std::any_of(loader->BlankSpacePoint.begin(), loader->BlankSpacePoint.end(),
                            [](const Vector3& p) { return p.x == -27.5f; }));
    const auto& mesh = engine::NavigationSystem::Of(scene).mesh();
    const auto path = mesh.FindPath(loader->_levelData.playerPoint, loader->_levelData.enemyPoints.back());
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
}

TEST_F(LevelLoaderTest, ClearLevelLeavesNothingBehind) {
    bool called = false;
    // Nothing has been built yet; the clear must still finish and call back.
    loader->StartCoroutine(loader->Clear_Level([&called] { called = true; }));
    ASSERT_TRUE(runner.RunUntil([&] { return called; }, 120));
    EXPECT_TRUE(loader->_isClearLevel);

    ASSERT_TRUE(BuildSingle(2, Orientation::ReverseMirror));
    engine::GameObject* fog = engine::GameObject::Create("Smoke", loader->bulletImpactFog->transform());
    // The Ref tests false once its object is destroyed, which is how the smoke is checked after
    // the clear.
    engine::Ref<engine::GameObject> smoke = fog;
    called = false;
    const double started = scene.clock().time;
    loader->StartCoroutine(loader->Clear_Level([&called] { called = true; }));
    // Checked before another frame runs: starting the coroutine is enough to drop the flag.
    EXPECT_FALSE(loader->_isClearLevel);
    ASSERT_TRUE(runner.RunUntil([&] { return called; }, 120));
    EXPECT_GE(scene.clock().time - started, 0.5);
    EXPECT_TRUE(loader->_isClearLevel);
    EXPECT_FALSE(loader->_outerWallContainer || loader->_floorContainer || loader->_obstacleContainer ||
                 smoke);
    EXPECT_EQ(loader->transform()->childCount(), 0);
    runner.Frames(1);
    // A ray straight down through the middle of the map would hit the floor if its collider had
    // survived.
    EXPECT_FALSE(engine::Physics::Raycast({-60, 10, -20}, {0, -1, 0}));
    // The lists stay until the next build refills them.
    EXPECT_FALSE(loader->BlankSpacePoint.empty());
}

TEST_F(LevelLoaderTest, MissingPieceTemplateStopsTheBuild) {
    loader->_levelData = {};
    loader->_levelData.obstacle = {{"WALL_V1_MID", {-87.5f, 0, -87.5f}, {0, 0, 0}},
                                   {"NO_SUCH_PIECE", {-82.5f, 0, -87.5f}, {0, 0, 0}},
                                   {"WALL_V1_MID", {-77.5f, 0, -87.5f}, {0, 0, 0}}};
    loader->Set_Obstacle();
    EXPECT_TRUE(loader->Has_Missing_Piece());
    // Placement ends at the unknown name instead of skipping it; skipping would have left two
    // pieces.
    EXPECT_EQ(Children(loader->_obstacleContainer), 1);
}

// Each wall piece is drawn in its own style: a brick piece never borrows the stone picture.
TEST_F(LevelLoaderTest, EveryWallPieceShowsAPictureOfItsOwnStyle) {
    for (const PieceShape& shape : ObstaclePieces::Obstacles()) {
        // rfind with position 0 can match only at the start, so this is a prefix test that passes
        // over boxes and other pieces.
        if (shape.name.rfind("WALL_V", 0) != 0) continue;
        const std::string style = shape.name.substr(0, 7);  // "WALL_V1" or "WALL_V2"
        const engine::GameObject* piece =
            engine::Resources::Load(LevelPieceTemplates::ObstaclePath(shape.name));
        ASSERT_NE(piece, nullptr) << shape.name;
        const engine::SpriteRenderer* picture = nullptr;
        for (const engine::Transform* child : piece->transform()->children())
            if (child->gameObject()->name == "Sprite")
                picture = child->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(picture && picture->sprite) << shape.name;
        EXPECT_EQ(picture->sprite->name.rfind(style, 0), 0u)
            << shape.name << " shows " << picture->sprite->name;
    }
}

}  // namespace
}  // namespace game

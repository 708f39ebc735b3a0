/*
 * Checks the geometry of the level pieces: the boxes ObstaclePieces places for a shape, position
 * and yaw are tested against the cell grid, the wall pictures, the floor scale and the mirror
 * rules. The tests loop over the piece lists themselves, so a piece added there is covered without
 * a change here. Where whole sets of boxes are compared, both sides first go through CanonicalSet,
 * whose positions and half sizes are in thousandths of a unit.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "engine/render/Sprite.h"
#include "game/level/LevelDataManager.h"

namespace game {
namespace {

constexpr float kHalfCell = ObstaclePieces::kCellSize / 2;
constexpr float kQuarterTurns[] = {0.0f, 90.0f, 180.0f, 270.0f};

// The free-cell scan looks only at cell centres, and the reachability check of the level tool
// treats a cell as wholly blocked or wholly free: both hold only if every piece covers its own
// cell centre and nothing reaches into a neighbouring cell, at any quarter turn.
TEST(ObstaclePieces, EveryObstacleCoversItsCellCentreAndStaysInsideItsCell) {
    for (const auto& shape : ObstaclePieces::Obstacles()) {
        for (const float yaw : kQuarterTurns) {
            // The piece stands away from the origin, with different x and z, so that a swapped
            // axis or a forgotten offset shows up. The checks below subtract the same position
            // again, which is why z has 20 added.
            const auto boxes = ObstaclePieces::PlaceObstacle(shape, 10.0f, -20.0f, yaw);
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [](const WorldBox& b) { return b.Contains(10, -20); }))
                << shape.name << " at " << yaw;
            for (const auto& box : testing::CanonicalSet(boxes)) {
                const float centreX = box[0] / 1000.0f - 10.0f, centreZ = box[1] / 1000.0f + 20.0f;
                const float halfX = box[2] / 1000.0f, halfZ = box[3] / 1000.0f;
                // Distance of the box's centre from the cell's centre plus its half size is how
                // far it reaches. The 0.001 allowance matches the step of the canonical values, so
                // rounding alone cannot fail a piece that ends exactly on the cell's edge.
                EXPECT_LE(std::abs(centreX) + halfX, kHalfCell + 1e-3f) << shape.name << " at " << yaw;
                EXPECT_LE(std::abs(centreZ) + halfZ, kHalfCell + 1e-3f) << shape.name << " at " << yaw;
                EXPECT_GT(box[5], box[4]) << shape.name;
            }
        }
    }
}

// Cones, sight, shots and feet stop at a wall's collider, so the collider must be the wall the
// player sees: over the whole cell, a point is inside the footprint exactly where the wall's
// picture (drawn for yaw 0) is opaque. Points sit between the quarter-unit marks, off every edge.
TEST(ObstaclePieces, WallsAreSolidExactlyWhereTheirPictureIsDrawn) {
    const std::filesystem::path previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
    for (const auto& shape : ObstaclePieces::Obstacles()) {
        if (shape.kind != PieceKind::Wall) continue;
        SCOPED_TRACE(shape.name);
        const engine::SpriteRef picture = engine::Sprites::Load("Sprites/Level/Wall/" + shape.name);
        ASSERT_TRUE(picture && picture->texture);
        const auto boxes = ObstaclePieces::PlaceObstacle(shape, 0.0f, 0.0f, 0.0f);
        // Turns a point in level units into a pixel of the wall's picture. The pivot is the
        // picture's origin, measured from the bottom, while pixel rows run downwards, hence 1 -
        // pivot.y and the minus before z. With a 100 by 100 rect, a centred pivot and 20 pixels
        // per unit, the point (0.125, 0.125) falls on column 52 and row 47 of the rect.
        const auto opaque = [&](float x, float z) {
            const auto& rect = picture->rect;
            const int px =
                rect.x + static_cast<int>(std::floor(static_cast<float>(rect.w) * picture->pivot.x +
                                                     x * picture->pixelsPerUnit));
            const int py =
                rect.y + static_cast<int>(std::floor(static_cast<float>(rect.h) * (1.0f - picture->pivot.y) -
                                                     z * picture->pixelsPerUnit));
            // The row is multiplied by the width of the whole texture, not of the rect, because
            // the sprite may be a part of a larger texture.
            const std::uint32_t pixel =
                picture->texture->pixels()[static_cast<std::size_t>(py * picture->texture->width() + px)];
            return engine::Texture::UnpackRGBA(pixel).a > 0.5f;
        };
        int disagreements = 0;
        // Samples start an eighth of a unit inside the edge and step by a quarter; a 5-unit cell
        // would give 20 by 20 points. Mismatches are counted, so a wrong wall gives one failure
        // with its extent instead of hundreds.
        for (float z = -kHalfCell + 0.125f; z < kHalfCell; z += 0.25f)
            for (float x = -kHalfCell + 0.125f; x < kHalfCell; x += 0.25f) {
                const bool solid = std::any_of(boxes.begin(), boxes.end(),
                                               [&](const WorldBox& b) { return b.Contains(x, z); });
                if (solid != opaque(x, z)) ++disagreements;
            }
        EXPECT_EQ(disagreements, 0);
    }
    engine::Sprites::Unload();
    engine::Resources::SetRoot(previousRoot);
}

TEST(ObstaclePieces, FloorsCoverTheirScaledRectangleWithTheTopAtGroundLevel) {
    ASSERT_FALSE(ObstaclePieces::Floors().empty());
    for (const auto& shape : ObstaclePieces::Floors()) {
        const auto boxes = ObstaclePieces::PlaceFloor(shape, -60.0f, -20.0f, 12.0f, 28.0f);
        ASSERT_EQ(boxes.size(), 1u) << shape.name;
        // A floor's scale counts cells of 5 units: 12 * 5 / 2 = 30 and 28 * 5 / 2 = 70.
        EXPECT_FLOAT_EQ(boxes[0].halfX, 30.0f);
        EXPECT_FLOAT_EQ(boxes[0].halfZ, 70.0f);
        EXPECT_FLOAT_EQ(boxes[0].top, 0.0f);
        EXPECT_LT(boxes[0].bottom, 0.0f);
    }
}

TEST(ObstaclePieces, MirrorRulesTurnEveryPieceIntoItsReflection) {
    constexpr float kMirrorLine = -60.0f;
    constexpr float kX = -62.5f, kZ = 7.5f;
    for (const auto& shape : ObstaclePieces::Obstacles()) {
        for (const float yaw : kQuarterTurns) {
            const auto original = ObstaclePieces::PlaceObstacle(shape, kX, kZ, yaw);
            const auto* mirroredShape =
                ObstaclePieces::FindObstacle(LevelDataManager::Get_New_Name(shape.name));
            ASSERT_NE(mirroredShape, nullptr) << shape.name;
            // Get_Rotation_For_Mirror returns a turn to add to the yaw, not the new yaw.
            const float mirroredYaw = yaw + LevelDataManager::Get_Rotation_For_Mirror(shape.name, yaw);
            // Reflecting x across the line is 2 * line - x, here -120 + 62.5 = -57.5, while z
            // stays as it is.
            const auto mirrored =
                ObstaclePieces::PlaceObstacle(*mirroredShape, 2 * kMirrorLine - kX, kZ, mirroredYaw);
            EXPECT_EQ(testing::CanonicalSet(mirrored),
                      testing::CanonicalSet(testing::ReflectedAcross(original, kMirrorLine)))
                << shape.name << " at " << yaw;
        }
    }
}

TEST(ObstaclePieces, VocabularyHoldsEveryNameTheMirrorAndTheSeamsUse) {
    const char* fragments[] = {"2BOX", "V1_END", "V1_CORNER", "V2_MID", "V2_END1", "V2_END2", "V2_CORNER"};
    // These are parts of names, so a single piece containing the text is enough; the seam names
    // below must match a whole piece name.
    for (const char* fragment : fragments) {
        EXPECT_TRUE(
            std::any_of(ObstaclePieces::Obstacles().begin(), ObstaclePieces::Obstacles().end(),
                        [&](const PieceShape& s) { return s.name.find(fragment) != std::string::npos; }))
            << fragment;
    }
    for (const char* seam : {"WALL_V1_MID", "WALL_V1_SQUARE", "WALL_V1_END"})
        EXPECT_NE(ObstaclePieces::FindObstacle(seam), nullptr) << seam;
}

}  // namespace
}  // namespace game

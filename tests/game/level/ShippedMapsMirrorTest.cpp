/*
 * Loads maps 1 to 50 in both stored orientations and compares each with its mirrored form.
 * Obstacles and floors are turned into world boxes and compared as canonical sets, while enemy,
 * chest, stop and player points are compared directly. The expected side is made by reflecting the
 * stored map across its centre line, so the mirror code is not tested against itself.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "game/level/LevelAssetKey.h"
#include "game/level/LevelDataManager.h"

namespace game {
namespace {

using Orientation = LevelDataManager::LevelOrientation;

constexpr int kShippedMaps = 50;

// Turns the level's floor entries into world boxes. An unknown floor name throws, which fails the
// test; skipping it could let the same gap on both sides compare as equal.
std::vector<WorldBox> FloorBoxes(const LevelData& level) {
    std::vector<WorldBox> boxes;
    for (const auto& floor : level.floor) {
        const auto* shape = ObstaclePieces::FindFloor(floor.name);
        if (!shape) throw std::invalid_argument("unknown floor " + floor.name);
        const auto placed = ObstaclePieces::PlaceFloor(
            *shape, static_cast<float>(floor.position.x), static_cast<float>(floor.position.z),
            static_cast<float>(floor.scale.x), static_cast<float>(floor.scale.z));
        boxes.insert(boxes.end(), placed.begin(), placed.end());
    }
    return boxes;
}

// The points come in by value, so the caller's level stays unchanged. Their order is kept, and the
// comparisons below therefore also require the mirrored map to list its points in the stored
// order.
std::vector<VectorClass> Reflected(std::vector<VectorClass> points, double middle) {
    for (auto& point : points)
        point.x = 2 * middle - point.x;
    return points;
}

// Every shipped map, loaded mirrored, must be the reflection of the stored map: same solids,
// same floors, same points, only reflected across the map's vertical centre line.
TEST(ShippedMaps, MirrorOrientationsAreExactReflections) {
    const testing::EnvironmentOverride useSettingsKey(LevelAssetKey::kEnvironmentOverride, nullptr);
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
    const std::pair<Orientation, Orientation> orientations[] = {
        {Orientation::Default, Orientation::DefaultMirror},
        {Orientation::Reverse, Orientation::ReverseMirror}};
    for (int number = 1; number <= kShippedMaps; ++number) {
        for (const auto& [stored, mirror] : orientations) {
            const std::string label = "map " + std::to_string(number) + " " +
                                      std::string(LevelDataManager::OrientationName(stored));
            // Looks up the stored orientation's asset first, so that a map which cannot be found
            // is reported under its own label before any geometry is compared.
            ASSERT_TRUE(engine::Resources::ResolveText(
                LevelDataManager::AssetPath(number, LevelDataManager::OrientationName(stored))))
                << label;
            const auto original = LevelDataManager::Get_Level(number, stored);
            const auto mirrored = LevelDataManager::Get_Level(number, mirror);
            ASSERT_TRUE(original && mirrored) << label;
            ASSERT_EQ(original->column, 12) << label;
            // For 12 columns this is 2.5 * 12 - 90 = -60, so a point at x = -62.5 must turn up at
            // -120 + 62.5 = -57.5.
            const float middle = 2.5f * static_cast<float>(original->column) - 90.0f;

            EXPECT_EQ(
                testing::CanonicalSet(testing::ObstacleBoxes(*mirrored)),
                testing::CanonicalSet(testing::ReflectedAcross(testing::ObstacleBoxes(*original), middle)))
                << label;
            EXPECT_EQ(testing::CanonicalSet(FloorBoxes(*mirrored)),
                      testing::CanonicalSet(testing::ReflectedAcross(FloorBoxes(*original), middle)))
                << label;
            EXPECT_EQ(mirrored->enemyPoints, Reflected(original->enemyPoints, middle)) << label;
            EXPECT_EQ(mirrored->healthChestPoint, Reflected(original->healthChestPoint, middle)) << label;
            EXPECT_EQ(mirrored->stopPoints, Reflected(original->stopPoints, middle)) << label;
            // The single point is wrapped in a list to go through the same reflection as the
            // others.
            EXPECT_EQ(mirrored->playerPoint, Reflected({original->playerPoint}, middle).front()) << label;
        }
    }
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace game

#include "game/level/ObstaclePieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float kHalfCell = ObstaclePieces::kCellSize * 0.5f;
constexpr float kWallTop = ObstaclePieces::kWallHeight;
constexpr float kCoverTop = ObstaclePieces::kCoverHeight;
// The second style's brick band, as drawn: 3 units wide, centred on the wall's line through
// the cell centre; ends are capped where the band's sides would be.
constexpr float kBandHalf = ObstaclePieces::kBandWidth * 0.5f;
constexpr float kEndHalf = (kHalfCell + kBandHalf) * 0.5f;
constexpr float kEndCentre = kHalfCell - kEndHalf;
// A corner arm: from the band's side out to the cell edge.
constexpr float kArmHalf = (kHalfCell - kBandHalf) * 0.5f;
constexpr float kArmCentre = kHalfCell - kArmHalf;

FootprintBox Box(float centreX, float centreZ, float halfX, float halfZ, float top) {
    return FootprintBox{centreX, centreZ, halfX, halfZ, 0.0f, top};
}

std::vector<PieceShape> MakeObstacles() {
    // The first style is drawn as stone blocks filling the whole cell, whatever the piece.
    const FootprintBox block = Box(0, 0, kHalfCell, kHalfCell, kWallTop);
    const FootprintBox band = Box(0, 0, kHalfCell, kBandHalf, kWallTop);
    const FootprintBox pillar = Box(0, 0, kBandHalf, kBandHalf, kWallTop);
    // The corner's band bends through the pillar at the centre; its arms run on east and south.
    const FootprintBox cornerEast = Box(kArmCentre, 0, kArmHalf, kBandHalf, kWallTop);
    const FootprintBox cornerSouth = Box(0, -kArmCentre, kBandHalf, kArmHalf, kWallTop);
    return {
        {ObstaclePieces::kV1Mid, PieceKind::Wall, {block}},
        {ObstaclePieces::kV1End, PieceKind::Wall, {block}},
        {ObstaclePieces::kV1Corner, PieceKind::Wall, {block}},
        {ObstaclePieces::kV1Square, PieceKind::Wall, {block}},
        {ObstaclePieces::kV2Mid, PieceKind::Wall, {band}},
        {ObstaclePieces::kV2End1, PieceKind::Wall, {Box(kEndCentre, 0, kEndHalf, kBandHalf, kWallTop)}},
        {ObstaclePieces::kV2End2, PieceKind::Wall, {Box(-kEndCentre, 0, kEndHalf, kBandHalf, kWallTop)}},
        {ObstaclePieces::kV2Corner, PieceKind::Wall, {pillar, cornerEast, cornerSouth}},
        {ObstaclePieces::kV2Square, PieceKind::Wall, {pillar}},
        {ObstaclePieces::kCrate, PieceKind::Cover, {Box(0, 0, 1.4f, 1.4f, kCoverTop)}},
        // A big crate over the cell centre and a small one beside it along +x.
        {ObstaclePieces::kTwoCrates,
         PieceKind::Cover,
         {Box(-0.8f, 0, 1.5f, 1.5f, kCoverTop), Box(1.45f, 0, 0.75f, 0.75f, 1.2f)}},
        {ObstaclePieces::kLongCrate, PieceKind::Cover, {Box(0, 0, 2.2f, 1.0f, kCoverTop)}},
    };
}

std::vector<PieceShape> MakeFloors() {
    const FootprintBox tile{0, 0, kHalfCell, kHalfCell, -ObstaclePieces::kFloorThickness, 0.0f};
    return {
        {"FLOOR_CONCRETE", PieceKind::Floor, {tile}},
        {"FLOOR_TILE", PieceKind::Floor, {tile}},
        {"FLOOR_WOOD", PieceKind::Floor, {tile}},
        {"FLOOR_METAL", PieceKind::Floor, {tile}},
    };
}

const PieceShape* FindIn(const std::vector<PieceShape>& shapes, std::string_view name) {
    const auto it =
        std::find_if(shapes.begin(), shapes.end(), [&](const PieceShape& s) { return s.name == name; });
    return it == shapes.end() ? nullptr : &*it;
}

}  // namespace

bool WorldBox::Contains(float x, float z) const {
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = x - centreX;
    const float dz = z - centreZ;
    // Local +x is (cos, -sin) in world x-z, local +z is (sin, cos).
    const float localX = dx * std::cos(radians) - dz * std::sin(radians);
    const float localZ = dx * std::sin(radians) + dz * std::cos(radians);
    constexpr float kTolerance = 1e-4f;
    return std::abs(localX) <= halfX + kTolerance && std::abs(localZ) <= halfZ + kTolerance;
}

const std::vector<PieceShape>& ObstaclePieces::Obstacles() {
    static const std::vector<PieceShape> shapes = MakeObstacles();
    return shapes;
}

const std::vector<PieceShape>& ObstaclePieces::Floors() {
    static const std::vector<PieceShape> shapes = MakeFloors();
    return shapes;
}

const PieceShape* ObstaclePieces::FindObstacle(std::string_view name) {
    return FindIn(Obstacles(), name);
}

const PieceShape* ObstaclePieces::FindFloor(std::string_view name) {
    return FindIn(Floors(), name);
}

std::vector<WorldBox> ObstaclePieces::PlaceObstacle(const PieceShape& shape, float x, float z,
                                                    float yawDegrees) {
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    std::vector<WorldBox> boxes;
    boxes.reserve(shape.boxes.size());
    for (const auto& box : shape.boxes) {
        boxes.push_back(WorldBox{x + box.centreX * c + box.centreZ * s, z - box.centreX * s + box.centreZ * c,
                                 box.halfX, box.halfZ, yawDegrees, box.bottom, box.top});
    }
    return boxes;
}

std::vector<WorldBox> ObstaclePieces::PlaceFloor(const PieceShape& shape, float x, float z, float scaleX,
                                                 float scaleZ) {
    std::vector<WorldBox> boxes;
    boxes.reserve(shape.boxes.size());
    for (const auto& box : shape.boxes) {
        boxes.push_back(WorldBox{x + box.centreX * scaleX, z + box.centreZ * scaleZ,
                                 box.halfX * std::abs(scaleX), box.halfZ * std::abs(scaleZ), 0.0f, box.bottom,
                                 box.top});
    }
    return boxes;
}

}  // namespace game

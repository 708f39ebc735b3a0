/*
 * Describes a wall cell by which neighbours are walls, packed as four bits, and picks pieces from
 * that pattern. A run passing straight through gets a straight piece, and a side arm adds an end
 * piece to it. What has no straight run is a post, an end or a corner. The helpers turn style and
 * direction into a piece name and yaw at the cell's centre.
 */
#include "WallPieceChooser.h"

#include "game/level/ObstaclePieces.h"

namespace leveltool {
namespace {

using game::ObstaclePieces;

// One bit each, so arms can be combined: East | South is 3.
enum Arm { East = 1, South = 2, West = 4, North = 8 };

// Yaw that points a piece's local +x arm at a direction (positive yaw turns +z towards +x).
double YawFor(Arm arm) {
    switch (arm) {
        case East:
            return 0;
        case South:
            return 90;
        case West:
            return 180;
        case North:
            return 270;
    }
    return 0;
}

game::ObstacleData Piece(const char* name, CellPosition cell, double yaw) {
    return game::ObstacleData{
        name, {CellGrid::CentreX(cell.column), 0, CellGrid::CentreZ(cell.row)}, {0, yaw, 0}};
}

// Second-style walls keep their ledge on the north face of east-west runs and on the west face
// of north-south runs.
game::ObstacleData Straight(WallStyle style, bool eastWest, CellPosition cell) {
    if (style == WallStyle::V1) return Piece(ObstaclePieces::kV1Mid, cell, eastWest ? 0 : 90);
    // A yaw of 270 rather than 90 turns local +z, the ledge side, to the west instead of the east.
    return Piece(ObstaclePieces::kV2Mid, cell, eastWest ? 0 : 270);
}

game::ObstacleData End(WallStyle style, Arm arm, CellPosition cell) {
    if (style == WallStyle::V1) return Piece(ObstaclePieces::kV1End, cell, YawFor(arm));
    // Turning an end by 180 degrees would put its ledge on the wrong face, so opposite arms use
    // two different pieces at the same yaw. End1 reaches along local +x and End2 along local -x;
    // at 270 these become north and south.
    switch (arm) {
        case East:
            return Piece(ObstaclePieces::kV2End1, cell, 0);
        case West:
            return Piece(ObstaclePieces::kV2End2, cell, 0);
        case North:
            return Piece(ObstaclePieces::kV2End1, cell, 270);
        case South:
            return Piece(ObstaclePieces::kV2End2, cell, 270);
    }
    return Piece(ObstaclePieces::kV2End1, cell, 0);
}

game::ObstacleData Corner(WallStyle style, int arms, CellPosition cell) {
    const char* name = style == WallStyle::V1 ? ObstaclePieces::kV1Corner : ObstaclePieces::kV2Corner;
    // The corner piece's arms are local +x and local -z.
    switch (arms) {
        // At yaw 90, for example, local +x points south and local -z points west, which gives the
        // South | West case.
        case East | South:
            return Piece(name, cell, 0);
        case South | West:
            return Piece(name, cell, 90);
        case West | North:
            return Piece(name, cell, 180);
        default:
            return Piece(name, cell, 270);  // North | East
    }
}

}  // namespace

std::vector<game::ObstacleData> WallPieceChooser::PiecesFor(const CellGrid& grid, CellPosition cell,
                                                            WallStyle style) {
    const auto isWall = [&](int dc, int dr) {
        return grid.At({cell.column + dc, cell.row + dr}) == Cell::Wall;
    };
    const int arms = (isWall(1, 0) ? East : 0) | (isWall(0, -1) ? South : 0) | (isWall(-1, 0) ? West : 0) |
                     (isWall(0, 1) ? North : 0);
    const bool eastWest = (arms & East) && (arms & West);
    const bool northSouth = (arms & North) && (arms & South);
    // A crossing must be tested first, as it would also pass the east-west test below and lose an
    // arm.
    if (eastWest && northSouth) return {Straight(style, true, cell), Straight(style, false, cell)};
    if (eastWest) {
        // With the crossing gone, at most one of north and south can be set here, so a T-junction
        // needs one end piece.
        if (arms & North) return {Straight(style, true, cell), End(style, North, cell)};
        if (arms & South) return {Straight(style, true, cell), End(style, South, cell)};
        return {Straight(style, true, cell)};
    }
    if (northSouth) {
        if (arms & East) return {Straight(style, false, cell), End(style, East, cell)};
        if (arms & West) return {Straight(style, false, cell), End(style, West, cell)};
        return {Straight(style, false, cell)};
    }
    // No opposite pair is left, so the value is zero, a single arm or two neighbouring arms. That
    // makes the cast to Arm valid and leaves just corners for the default.
    switch (arms) {
        case 0:
            return {Piece(style == WallStyle::V1 ? ObstaclePieces::kV1Square : ObstaclePieces::kV2Square,
                          cell, 0)};
        case East:
        case South:
        case West:
        case North:
            return {End(style, static_cast<Arm>(arms), cell)};
        default:
            return {Corner(style, arms, cell)};
    }
}

}  // namespace leveltool

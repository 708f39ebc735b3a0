/*
 * Validates maps by gathering readable problems, so one run can report several; an empty list
 * means the map passed. Check settles the size first, then looks at pieces and floors, then tests
 * the points against the occupied cells, and last searches outwards from the player for cut-off
 * areas. CheckMirror reflects the original's solids and points in memory and compares them with
 * the mirrored map.
 */
#include "MapChecker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "LevelCells.h"
#include "game/level/ObstaclePieces.h"

namespace leveltool {
namespace {

using game::ObstaclePieces;
using game::WorldBox;

std::string Describe(const game::VectorClass& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Taking the absolute value lets negative turns through: -270 leaves 0 and passes, 45 leaves 45
// and fails. Zero counts as a quarter turn too.
bool IsQuarterTurn(double degrees) {
    return std::fmod(std::abs(degrees), 90.0) == 0.0;
}

// One obstacle can add up to three problems, because its position and rotation can be judged even
// when its name is unknown. A floor with an unknown name is skipped instead, since it has no shape
// to place.
void CheckPieces(const game::LevelData& level, std::vector<std::string>& problems) {
    for (const auto& obstacle : level.obstacle) {
        if (!ObstaclePieces::FindObstacle(obstacle.name))
            problems.push_back("unknown obstacle " + obstacle.name);
        if (!LevelCells::CellAt(level, obstacle.position))
            problems.push_back(obstacle.name + " not on a cell centre: " + Describe(obstacle.position));
        if (obstacle.rotation.x != 0 || obstacle.rotation.z != 0 || !IsQuarterTurn(obstacle.rotation.y))
            problems.push_back(obstacle.name +
                               " not turned by quarter turns about y: " + Describe(obstacle.rotation));
    }
    // One counter for each playable cell holds how many floor pieces cover its centre. The size
    // comes from the level, which is why Check settles the dimensions before calling this.
    std::vector<int> floorLayers(static_cast<std::size_t>(level.column * level.row), 0);
    for (const auto& floor : level.floor) {
        const auto* shape = ObstaclePieces::FindFloor(floor.name);
        if (!shape) {
            problems.push_back("unknown floor " + floor.name);
            continue;
        }
        const auto boxes = ObstaclePieces::PlaceFloor(
            *shape, static_cast<float>(floor.position.x), static_cast<float>(floor.position.z),
            static_cast<float>(floor.scale.x), static_cast<float>(floor.scale.z));
        // The loops run from 0 to one past the size to take in the outer ring; otherwise a floor
        // that sticks out would go unnoticed.
        for (int row = 0; row <= level.row + 1; ++row) {
            for (int column = 0; column <= level.column + 1; ++column) {
                const auto x = static_cast<float>(CellGrid::CentreX(column));
                const auto z = static_cast<float>(CellGrid::CentreZ(row));
                if (!std::any_of(boxes.begin(), boxes.end(),
                                 [&](const WorldBox& b) { return b.Contains(x, z); }))
                    continue;
                const bool playable = column >= 1 && column <= level.column && row >= 1 && row <= level.row;
                if (!playable) {
                    problems.push_back(floor.name + " reaches into the outer ring at " +
                                       Describe(floor.position));
                    // This leaves only the column loop, so a piece that overruns several rows is
                    // reported once for each of them. The rest of the row is not counted for this
                    // piece, so its cells may also show up in the coverage total below.
                    break;
                }
                // Rows and columns count from 1 but the vector from 0: on a map 12 wide, row 2,
                // column 1 is entry 12.
                ++floorLayers[static_cast<std::size_t>((row - 1) * level.column + column - 1)];
            }
        }
    }
    // A count of 0 is a gap and 2 or more an overlap; both end up in the same total.
    const auto badFloorCells =
        std::count_if(floorLayers.begin(), floorLayers.end(), [](int n) { return n != 1; });
    if (badFloorCells > 0)
        problems.push_back(std::to_string(badFloorCells) + " cells not covered by exactly one floor piece");
}

// Each point must be a distinct free cell centre; returns the cells found.
std::vector<CellPosition> CheckPoints(const game::LevelData& level, const CellGrid& cells,
                                      const std::vector<game::VectorClass>& points, const std::string& what,
                                      std::vector<std::string>& problems) {
    // Only accepted cells are kept, in input order, so the minimum counts in Check ignore
    // misplaced, blocked and repeated points.
    std::vector<CellPosition> found;
    for (const auto& point : points) {
        const auto cell = LevelCells::CellAt(level, point);
        if (!cell) {
            problems.push_back(what + " not on a cell centre: " + Describe(point));
        } else if (!cells.IsFree(*cell)) {
            problems.push_back(what + " on a blocked cell: " + Describe(point));
        } else if (std::find(found.begin(), found.end(), *cell) != found.end()) {
            problems.push_back(what + " listed twice: " + Describe(point));
        } else {
            found.push_back(*cell);
        }
    }
    return found;
}

using CanonicalBox = std::array<long, 6>;

// Equal solids give equal numbers: quarter turns folded into the extents, a thousandth's grain.
std::vector<CanonicalBox> Canonical(const std::vector<WorldBox>& boxes) {
    std::vector<CanonicalBox> result;
    for (const auto& box : boxes) {
        // An odd number of quarter turns swaps the two half extents: a box of 2.5 by 0.5 turned by
        // 90 equals one of 0.5 by 2.5 not turned. A half turn changes nothing.
        const bool swapped = std::lround(std::abs(box.yawDegrees) / 90.0) % 2 == 1;
        const auto milli = [](double value) { return std::lround(value * 1000.0); };
        result.push_back({milli(box.centreX), milli(box.centreZ), milli(swapped ? box.halfZ : box.halfX),
                          milli(swapped ? box.halfX : box.halfZ), milli(box.bottom), milli(box.top)});
    }
    // Sorting takes piece order out of the comparison, while a box that appears twice still has to
    // appear twice on the other side.
    std::sort(result.begin(), result.end());
    return result;
}

// Gathers obstacle and floor boxes into one list. Names without a shape add nothing here, so they
// play no part in the mirror comparison; CheckPieces reports them.
std::vector<WorldBox> Solids(const game::LevelData& level) {
    std::vector<WorldBox> boxes;
    for (const auto& obstacle : level.obstacle) {
        if (const auto* shape = ObstaclePieces::FindObstacle(obstacle.name)) {
            const auto placed = ObstaclePieces::PlaceObstacle(*shape, static_cast<float>(obstacle.position.x),
                                                              static_cast<float>(obstacle.position.z),
                                                              static_cast<float>(obstacle.rotation.y));
            boxes.insert(boxes.end(), placed.begin(), placed.end());
        }
    }
    for (const auto& floor : level.floor) {
        if (const auto* shape = ObstaclePieces::FindFloor(floor.name)) {
            const auto placed = ObstaclePieces::PlaceFloor(
                *shape, static_cast<float>(floor.position.x), static_cast<float>(floor.position.z),
                static_cast<float>(floor.scale.x), static_cast<float>(floor.scale.z));
            boxes.insert(boxes.end(), placed.begin(), placed.end());
        }
    }
    return boxes;
}

}  // namespace

std::vector<std::string> MapChecker::Check(const game::LevelData& level) {
    std::vector<std::string> problems;
    // The floor counters and the cell grid are sized from these two numbers, so nothing further
    // runs until they match.
    if (level.column != kColumns || level.row != kRows) {
        problems.push_back("size " + std::to_string(level.column) + " x " + std::to_string(level.row) +
                           ", not " + std::to_string(kColumns) + " x " + std::to_string(kRows));
        return problems;
    }
    CheckPieces(level, problems);
    const CellGrid cells = LevelCells::Occupancy(level);
    const auto player = CheckPoints(level, cells, {level.playerPoint}, "player point", problems);
    const auto enemies = CheckPoints(level, cells, level.enemyPoints, "enemy point", problems);
    const auto health = CheckPoints(level, cells, level.healthChestPoint, "health point", problems);
    // The returned cells are dropped because stop points have no minimum number; only their
    // problems matter.
    CheckPoints(level, cells, level.stopPoints, "stop point", problems);
    if (static_cast<int>(enemies.size()) < kMinEnemyPoints)
        problems.push_back(std::to_string(enemies.size()) + " usable enemy points, fewer than " +
                           std::to_string(kMinEnemyPoints));
    if (static_cast<int>(health.size()) < kMinHealthPoints)
        problems.push_back(std::to_string(health.size()) + " usable health points, fewer than " +
                           std::to_string(kMinHealthPoints));
    // CheckPoints finds repeats within one list only, so a cell shared by the player and an enemy
    // needs its own test.
    if (!player.empty() && std::find(enemies.begin(), enemies.end(), player.front()) != enemies.end())
        problems.push_back("an enemy point is the player point");
    // Without a usable player cell the search below has no start.
    if (player.empty()) return problems;

    // One search from the player covers the whole grid, so each free cell then needs only a
    // lookup.
    const auto distance = cells.Distances(player.front());
    int unreachable = 0;
    for (const auto& cell : cells.FreeCells())
        if (distance[static_cast<std::size_t>(cells.Index(cell))] == CellGrid::kUnreached) ++unreachable;
    if (unreachable > 0)
        problems.push_back(std::to_string(unreachable) + " free cells unreachable from the player");
    return problems;
}

std::vector<std::string> MapChecker::CheckMirror(const game::LevelData& level,
                                                 const game::LevelData& mirrored) {
    std::vector<std::string> problems;
    // World x of the map's centre line. With 12 columns the outermost centres are -87.5 and -32.5,
    // and 2.5 * 12 - 90 gives their middle, -60.
    const float middle = 2.5f * static_cast<float>(level.column) - 90.0f;
    auto reflected = Solids(level);
    // Reflecting across that line sends x to -120 - x on a 12-column map, so column 1 at -87.5
    // lands on column 12 at -32.5. A reflection also reverses the sense of a turn, hence the
    // negated yaw; z, bottom and top stay the same.
    for (auto& box : reflected) {
        box.centreX = 2.0f * middle - box.centreX;
        box.yawDegrees = -box.yawDegrees;
    }
    if (Canonical(Solids(mirrored)) != Canonical(reflected))
        problems.push_back("mirrored pieces are not the reflection of the map");
    // The list is taken by value, so the level itself is left alone. Unlike the solids, points are
    // compared without rounding or sorting: the mirrored lists must keep the order of the original
    // ones.
    const auto reflect = [&](std::vector<game::VectorClass> points) {
        for (auto& point : points)
            point.x = 2.0 * middle - point.x;
        return points;
    };
    if (mirrored.enemyPoints != reflect(level.enemyPoints) ||
        mirrored.healthChestPoint != reflect(level.healthChestPoint) ||
        mirrored.stopPoints != reflect(level.stopPoints) ||
        std::vector{mirrored.playerPoint} != reflect({level.playerPoint}))
        problems.push_back("mirrored points are not the reflection of the map's points");
    return problems;
}

}  // namespace leveltool

/*
 * Builds one map from its number and orientation alone, so the same inputs give the same map.
 * Number and orientation set a difficulty, which shapes the room plan and the amounts of cover and
 * points. Cover goes into the plan's grid before any point is chosen, because the points are
 * placed by walking distance around it. The detail stream is shared by the later steps, so an
 * added or removed draw shifts what follows it.
 */
#include "MapGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "CellGrid.h"
#include "FloorPlanner.h"
#include "RoomPlanner.h"
#include "SeededRandom.h"
#include "WallPieceChooser.h"
#include "game/level/ObstaclePieces.h"

namespace leveltool {
namespace {

using game::ObstaclePieces;

// Both random streams start from this value, so changing it changes the generated maps.
constexpr std::uint64_t kSeed = 0x5A414E4452454CULL;

// Does not clamp t; callers here pass a difficulty between 0 and 1. The start value may be the
// larger one, as with 40 to 12.
double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

PlanSettings SettingsFor(int mapNumber, double difficulty) {
    PlanSettings settings;
    settings.columns = MapGenerator::kColumns;
    settings.rows = MapGenerator::kRows;
    settings.minRoomSide = difficulty < 0.45 ? 3 : 2;
    // Rounded to whole cells: difficulty 0 gives 40, 0.5 gives 26 and 1 gives 12.
    settings.largestUnsplitArea = static_cast<int>(std::lround(Lerp(40, 12, difficulty)));
    settings.corridorChance = Lerp(0.35, 0.2, difficulty);
    settings.wideDoorChance = Lerp(0.7, 0.15, difficulty);
    settings.secondDoorChance = Lerp(0.7, 0.25, difficulty);
    // Odd maps build in the first wall style, even ones in the second; every third map mixes.
    const WallStyle main = mapNumber % 2 == 1 ? WallStyle::V1 : WallStyle::V2;
    const WallStyle other = main == WallStyle::V1 ? WallStyle::V2 : WallStyle::V1;
    settings.outerStyle = main;
    // Map 3 is odd and a multiple of three, so it has V1 outside and V2 inside; map 6 has them the
    // other way round, and map 5 uses V1 for both.
    settings.innerStyle = mapNumber % 3 == 0 ? other : main;
    return settings;
}

// Counts the cell itself and its four side neighbours. A diagonal neighbour is two steps away and
// does not count.
bool IsNear(const std::vector<CellPosition>& cells, CellPosition p) {
    return std::any_of(cells.begin(), cells.end(), [&](CellPosition c) {
        return std::abs(c.column - p.column) + std::abs(c.row - p.row) <= 1;
    });
}

bool Contains(const std::vector<CellPosition>& cells, CellPosition p) {
    return std::find(cells.begin(), cells.end(), p) != cells.end();
}

// Steps work in both directions, so a search from one free cell is enough to prove that all of
// them reach each other. A grid without free cells counts as not connected.
bool AllFreeCellsConnected(const CellGrid& grid) {
    const auto free = grid.FreeCells();
    if (free.empty()) return false;
    const auto distance = grid.Distances(free.front());
    return std::all_of(free.begin(), free.end(), [&](CellPosition p) {
        return distance[static_cast<std::size_t>(grid.Index(p))] != CellGrid::kUnreached;
    });
}

// The pointer leads into plan.rooms and holds only while that vector is unchanged. It is null for
// a cell outside every room.
const Room* RoomOf(const RoomPlan& plan, CellPosition p) {
    for (const auto& room : plan.rooms)
        if (p.column >= room.firstColumn && p.column <= room.lastColumn && p.row >= room.firstRow &&
            p.row <= room.lastRow)
            return &room;
    return nullptr;
}

struct CoverPiece {
    CellPosition cell;
    const char* name;
    double yaw;
};

// Crates inside rooms, never in corridors or beside doorways, and never cutting a part of the
// map off.
std::vector<CoverPiece> PlaceCover(RoomPlan& plan, int count, SeededRandom& random) {
    std::vector<CellPosition> candidates;
    for (const auto& cell : plan.grid.FreeCells()) {
        const Room* room = RoomOf(plan, cell);
        if (room && !room->corridor && !IsNear(plan.doors, cell)) candidates.push_back(cell);
    }
    // Shuffling first makes the walk below a random choice without repeats.
    random.Shuffle(candidates);
    std::vector<CoverPiece> cover;
    for (const auto& cell : candidates) {
        if (static_cast<int>(cover.size()) >= count) break;
        // The crate is put down on trial and taken back if it splits the free cells. A refused
        // cell uses no random draw, and when candidates run out the map simply gets fewer crates
        // than asked for.
        plan.grid.Set(cell, Cell::Cover);
        if (!AllFreeCellsConnected(plan.grid)) {
            plan.grid.Set(cell, Cell::Free);
            continue;
        }
        switch (random.Between(0, 2)) {
            case 0:
                cover.push_back({cell, ObstaclePieces::kCrate, 0});
                break;
            case 1:
                cover.push_back({cell, ObstaclePieces::kTwoCrates, 90.0 * random.Between(0, 3)});
                break;
            default:
                cover.push_back({cell, ObstaclePieces::kLongCrate, 90.0 * random.Between(0, 1)});
                break;
        }
    }
    return cover;
}

// Picks cells spread over the map: each next one is the candidate farthest (in steps) from
// those picked so far, ties in shuffled order.
std::vector<CellPosition> SpreadOut(std::vector<CellPosition> candidates,
                                    std::vector<CellPosition> keepAwayFrom, int count, const CellGrid& grid,
                                    SeededRandom& random) {
    // Together with the strict comparison below, the shuffle decides ties: the candidate that
    // comes first after shuffling wins.
    random.Shuffle(candidates);
    // One distance table for each cell to stay away from. Picked cells add their own table, so
    // each round measures against the earlier picks as well.
    std::vector<std::vector<int>> distances;
    for (const auto& cell : keepAwayFrom)
        distances.push_back(grid.Distances(cell));
    std::vector<CellPosition> picked;
    while (static_cast<int>(picked.size()) < count && !candidates.empty()) {
        std::size_t best = 0;
        int bestDistance = -1;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // A candidate is worth its distance to the closest of those cells: one 12 steps from
            // the player but 3 from an earlier pick counts as 3 and loses to one that is 5 from
            // both.
            int nearest = INT_MAX;
            for (const auto& d : distances)
                nearest = std::min(nearest, d[static_cast<std::size_t>(grid.Index(candidates[i]))]);
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = i;
            }
        }
        picked.push_back(candidates[best]);
        distances.push_back(grid.Distances(candidates[best]));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return picked;
}

// The hero starts near the middle of the bottom rows (Default) or the top rows (Reverse), in
// the open rather than in a one-cell pocket.
CellPosition PlayerCell(const CellGrid& grid, bool atTop) {
    // With no free cell the result stays at column 0, row 0, which lies outside the playable grid.
    CellPosition best{};
    double bestScore = 1e9;
    for (const auto& cell : grid.FreeCells()) {
        // Lowest score wins: 3 for each row from the edge, 1 for each column off the middle, 4 for
        // fewer than three open sides. On 12 columns the middle is 6.5, so an open column 6 scores
        // 0.5 in the edge row and 3.5 one row in, which still beats a boxed-in edge cell at 4.5.
        const int fromEdge = atTop ? grid.Rows() - cell.row : cell.row - 1;
        int openSides = 0;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            openSides += grid.IsFree({cell.column + dc, cell.row + dr}) ? 1 : 0;
        // Not boxed into a pocket: a start with room to turn round.
        const double score =
            fromEdge * 3.0 + std::abs(cell.column - (grid.Columns() + 1) / 2.0) + (openSides < 3 ? 4.0 : 0.0);
        if (score < bestScore) {
            bestScore = score;
            best = cell;
        }
    }
    return best;
}

// Height is zero because LevelCells::CellAt accepts a point only at y 0.
game::VectorClass Centre(CellPosition cell) {
    return {CellGrid::CentreX(cell.column), 0, CellGrid::CentreZ(cell.row)};
}

std::vector<game::VectorClass> Centres(const std::vector<CellPosition>& cells) {
    std::vector<game::VectorClass> points;
    for (const auto& cell : cells)
        points.push_back(Centre(cell));
    return points;
}

}  // namespace

game::LevelData MapGenerator::Generate(int mapNumber, bool reverse) {
    // Runs from 0 for map 1 to 1 for the last map.
    const double progress = (mapNumber - 1) / static_cast<double>(kMapCount - 1);
    // Reverse maps begin at 0.15 instead of 0 and rise more slowly to the same end; the cap keeps
    // rounding from pushing the last one above 1.
    const double difficulty = reverse ? std::min(1.0, 0.15 + 0.85 * progress) : progress;
    // The layout stream depends on the map number only, so both orientations start it alike. The
    // detail stream adds the orientation as the lowest bit of the doubled number, which keeps the
    // two apart.
    SeededRandom layout(kSeed * 31 + static_cast<std::uint64_t>(mapNumber));
    SeededRandom detail(kSeed * 131 + static_cast<std::uint64_t>(mapNumber) * 2 + (reverse ? 1 : 0));

    RoomPlan plan = RoomPlanner::Plan(SettingsFor(mapNumber, difficulty), layout, detail, reverse);
    // At difficulty 0.5 this asks for 8 to 10 pieces.
    const int coverCount = static_cast<int>(std::lround(Lerp(4, 12, difficulty))) + detail.Between(0, 2);
    const auto cover = PlaceCover(plan, coverCount, detail);
    const CellGrid& grid = plan.grid;

    const CellPosition player = PlayerCell(grid, reverse);
    // Measured after the cover is in place, so the steps lead around crates.
    const auto fromPlayer = grid.Distances(player);
    std::vector<CellPosition> enemyCandidates, otherCandidates;
    for (const auto& cell : grid.FreeCells()) {
        // Enemies keep at least 8 steps from the start and other points at least 3. Unreachable
        // cells hold -1 and so fail both limits.
        const int steps = fromPlayer[static_cast<std::size_t>(grid.Index(cell))];
        if (steps >= 8 && !Contains(plan.doors, cell)) enemyCandidates.push_back(cell);
        if (steps >= 3 && !Contains(plan.doors, cell)) otherCandidates.push_back(cell);
    }
    // Gives 10 to 14, above the minimum MapChecker asks for.
    const int enemyCount = 10 + static_cast<int>(std::lround(4 * difficulty));
    const auto enemies = SpreadOut(enemyCandidates, {player}, enemyCount, grid, detail);
    std::vector<CellPosition> healthCandidates;
    for (const auto& cell : otherCandidates)
        if (!Contains(enemies, cell)) healthCandidates.push_back(cell);
    // Health points avoid the enemies as well as the player, and the filter above keeps them off
    // the enemy cells themselves.
    std::vector<CellPosition> awayFromHealth = enemies;
    awayFromHealth.push_back(player);
    const auto health = SpreadOut(healthCandidates, awayFromHealth, 3, grid, detail);
    // Patrols pause where they look along a wall or into a room: cells against walls.
    std::vector<CellPosition> stopCandidates;
    for (const auto& cell : otherCandidates) {
        int walls = 0;
        // Cells past the edge read as walls, so a cell along the map's border qualifies; a crate
        // beside it counts too.
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            walls += grid.At({cell.column + dc, cell.row + dr}) != Cell::Free ? 1 : 0;
        if (walls >= 1) stopCandidates.push_back(cell);
    }
    // Stop points are spread from the player only, so they may share a cell with an enemy or
    // health point.
    const auto stops =
        SpreadOut(stopCandidates, {player}, 10 + static_cast<int>(std::lround(4 * difficulty)), grid, detail);

    game::LevelData level;
    level.row = kRows;
    level.column = kColumns;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const CellPosition cell{column, row};
            // Only walls inside the playable grid become pieces here; cover is added afterwards
            // from its own list, which carries the name and turn of each crate.
            if (grid.At(cell) != Cell::Wall) continue;
            const auto pieces = WallPieceChooser::PiecesFor(
                grid, cell, plan.wallStyle[static_cast<std::size_t>(grid.Index(cell))]);
            level.obstacle.insert(level.obstacle.end(), pieces.begin(), pieces.end());
        }
    }
    for (const auto& piece : cover)
        level.obstacle.push_back({piece.name, Centre(piece.cell), {0, piece.yaw, 0}});
    // Takes the last draws from the detail stream, so any change in earlier draws also changes the
    // room floors.
    level.floor = FloorPlanner::Floors(plan, detail);
    level.stopPoints = Centres(stops);
    level.enemyPoints = Centres(enemies);
    level.healthChestPoint = Centres(health);
    level.playerPoint = Centre(player);
    return level;
}

}  // namespace leveltool

// Navigation figures on a joined level's worth of maze: mesh build time, path query time and the
// cost of a crowd update with the hero and a dozen enemies walking.
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using engine::NavAgentHandle;
using engine::NavCrowd;
using engine::NavMesh;
using engine::NavMeshBuildInput;
using engine::NavMeshBuildSettings;
using engine::NavObstacleBox;

// Builds one seeded random maze, then times mesh builds at two cell sizes, path queries between
// random cells and sixty simulated seconds of crowd movement, printing percentiles for each. The
// maze carries both the geometry handed to the mesh builder and the list of cell centres the later
// benches draw endpoints from. The build bench works on a mesh of its own, so main builds another
// with default settings and shares it between the path and crowd benches. Fixed seeds keep the
// workload the same from run to run with a given standard library.
constexpr int kColumns = 25;
constexpr int kRows = 28;
constexpr float kCell = 5.0f;
constexpr float kWallThickness = 1.0f;
constexpr float kWallHeight = 4.0f;
constexpr int kInnerWalls = 190;  // with the 110 outer blocks, about 300 boxes

// Playable cells run from 1 to kColumns and 1 to kRows; index 0 and the index one past the end are
// the outer ring. Cell (1, 1) has its centre at (-87.5, 0, -87.5).
glm::vec3 CellCentre(int column, int row) {
    return {kCell * column - 92.5f, 0.0f, kCell * row - 92.5f};
}

struct Maze {
    NavMeshBuildInput input;
    // Holds every playable cell, since the inner walls stand on cell borders and never fill a
    // cell.
    std::vector<glm::vec3> freeCells;
    int boxes = 0;
};

// A random spanning-tree maze on the playable cells, thinned to kInnerWalls walls so it has loops and
// rooms as the game's maps do, inside an outer ring of solid cell-sized blocks.
Maze MakeMaze(unsigned seed) {
    std::mt19937 random(seed);
    Maze maze;
    // The floor reaches half a cell beyond the ring's centres, so it lies under the outer blocks
    // too: x from -95 to 40 and z from -95 to 55, which is 27 by 30 cells.
    const glm::vec3 low = CellCentre(0, 0) - glm::vec3(kCell * 0.5f, 0.0f, kCell * 0.5f);
    const glm::vec3 high = CellCentre(kColumns + 1, kRows + 1) + glm::vec3(kCell * 0.5f, 0.0f, kCell * 0.5f);
    maze.input.AddFloorRect((low + high) * 0.5f, {(high.x - low.x) * 0.5f, (high.z - low.z) * 0.5f});

    auto addBox = [&](const glm::vec3& centre, const glm::vec3& half, float yawDegrees) {
        NavObstacleBox box;
        // The caller gives the point on the ground; lifting by the half height puts the base of
        // the box at y = 0.
        box.center = centre + glm::vec3(0.0f, half.y, 0.0f);
        box.halfExtents = half;
        box.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
        maze.input.AddObstacleBox(box);
        ++maze.boxes;
    };
    const glm::vec3 block{kCell * 0.5f, kWallHeight * 0.5f, kCell * 0.5f};
    for (int c = 0; c <= kColumns + 1; ++c) {
        addBox(CellCentre(c, 0), block, 0.0f);
        addBox(CellCentre(c, kRows + 1), block, 0.0f);
    }
    // Starts at 1 and ends at kRows because the loop above has already placed the four corner
    // blocks.
    for (int r = 1; r <= kRows; ++r) {
        addBox(CellCentre(0, r), block, 0.0f);
        addBox(CellCentre(kColumns + 1, r), block, 0.0f);
    }

    // Walls between neighbouring cells: index by the cell on the low side and the direction.
    struct Edge {
        int column, row;
        bool alongX;  // the wall separates (c, r) from (c + 1, r) when false, from (c, r + 1) when true
        bool standing = true;
    };
    std::vector<Edge> edges;
    // A linear search that returns edges.size() when there is no such wall. The carving loop uses
    // the result as an index unchecked, which holds because it asks only about neighbouring
    // playable cells, and each such pair was added below.
    auto edgeIndex = [&](int c, int r, bool alongX) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (edges[i].column == c && edges[i].row == r && edges[i].alongX == alongX) return i;
        }
        return edges.size();
    };
    // The last column has no neighbour in x and the last row none in z, so this gives 24 * 28 + 25
    // * 27 = 1347 walls.
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (c < kColumns) edges.push_back({c, r, false});
            if (r < kRows) edges.push_back({c, r, true});
        }
    }
    // Sized for indices from 0, so row 0 and column 0 go unused and cells can be looked up by
    // their 1-based numbers.
    std::vector<bool> visited(static_cast<std::size_t>((kColumns + 1) * (kRows + 1)), false);
    auto cellId = [](int c, int r) { return static_cast<std::size_t>(r * (kColumns + 1) + c); };
    std::vector<std::pair<int, int>> stack{{1, 1}};
    visited[cellId(1, 1)] = true;
    // Depth-first carving: the cell on top stays there until it has no unvisited neighbour, then
    // the walk backs up to the one before. Each cell is entered once through one removed wall, so
    // 699 walls fall and all 700 cells are connected.
    while (!stack.empty()) {
        const auto [c, r] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nc = c + dc;
            const int nr = r + dr;
            if (nc >= 1 && nc <= kColumns && nr >= 1 && nr <= kRows && !visited[cellId(nc, nr)])
                next.emplace_back(nc, nr);
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nc, nr] = next[random() % next.size()];
        // The smaller coordinates name the cell on the low side, whichever way the step went.
        // Going from (3, 4) to (2, 4) removes the wall stored as (2, 4) with alongX false.
        edges[edgeIndex(std::min(c, nc), std::min(r, nr), nr != r)].standing = false;
        visited[cellId(nc, nr)] = true;
        stack.emplace_back(nc, nr);
    }
    std::vector<std::size_t> standing;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].standing) standing.push_back(i);
    }
    // Shuffling before the cut spreads the kept walls over the maze; without it only the walls of
    // the first columns would remain. Dropping walls can only open more ways, so the cells stay
    // connected.
    std::shuffle(standing.begin(), standing.end(), random);
    standing.resize(std::min<std::size_t>(standing.size(), kInnerWalls));
    // Half extents of a wall 6 long, 4 high and 1 thick. The extra thickness in the length carries
    // it half a unit past each cell corner, so walls meeting at right angles close the corner.
    const glm::vec3 wall{(kCell + kWallThickness) * 0.5f, kWallHeight * 0.5f, kWallThickness * 0.5f};
    for (std::size_t i : standing) {
        const Edge& e = edges[i];
        const glm::vec3 centre =
            CellCentre(e.column, e.row) +
            (e.alongX ? glm::vec3(0.0f, 0.0f, kCell * 0.5f) : glm::vec3(kCell * 0.5f, 0.0f, 0.0f));
        // The box is long in x, so a wall between two columns needs a quarter turn to run along z.
        addBox(centre, wall, e.alongX ? 0.0f : 90.0f);
    }
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r)
            maze.freeCells.push_back(CellCentre(c, r));
    }
    return maze;
}

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Takes a copy to sort, leaving the caller's samples in order. The list must not be empty, as
// size() - 1 would wrap. The rank is rounded down: for ten values, 0.5 gives index 4, and 0.0 and
// 1.0 give the minimum and maximum.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void BenchBuild(const Maze& maze, float cellSize) {
    NavMeshBuildSettings settings;
    settings.cellSize = cellSize;
    NavMesh mesh;
    std::vector<double> times;
    engine::NavMeshBuildResult result;
    for (int i = 0; i < 10; ++i) {
        // The same mesh is rebuilt each time and the duration is the one the build reports. The
        // counts printed below come from the last round.
        result = mesh.Build(maze.input, settings);
        times.push_back(result.milliseconds);
    }
    std::printf("build  cell %.2f: %s, %d polygons, %d vertices, p50 %.1f ms, min %.1f ms\n", cellSize,
                result.Ok() ? "ok" : "FAILED", result.polygonCount, result.vertexCount,
                Percentile(times, 0.5), Percentile(times, 0.0));
}

void BenchPaths(const NavMesh& mesh, const Maze& maze) {
    std::mt19937 random(7);
    std::vector<double> times;
    int complete = 0;
    std::size_t mostCorners = 0;
    for (int i = 0; i < 2000; ++i) {
        // Both ends are drawn before the clock starts. They may be the same cell.
        const glm::vec3 from = maze.freeCells[random() % maze.freeCells.size()];
        const glm::vec3 to = maze.freeCells[random() % maze.freeCells.size()];
        const auto start = Clock::now();
        const engine::NavPath path = mesh.FindPath(from, to);
        times.push_back(Micros(Clock::now() - start));
        complete += path.status == engine::NavPathStatus::Complete ? 1 : 0;
        mostCorners = std::max(mostCorners, path.corners.size());
    }
    std::printf("path   %zu queries: p50 %.1f us, p95 %.1f us, max %.1f us; %d complete, up to %zu corners\n",
                times.size(), Percentile(times, 0.5), Percentile(times, 0.95), Percentile(times, 1.0),
                complete, mostCorners);
}

void BenchCrowd(NavMesh& mesh, const Maze& maze) {
    constexpr int kAgents = 13;  // the hero and twelve enemies
    constexpr float kFrame = 1.0f / 60.0f;
    std::mt19937 random(11);
    NavCrowd crowd(mesh);
    std::vector<NavAgentHandle> agents;
    auto anyCell = [&] { return maze.freeCells[random() % maze.freeCells.size()]; };
    std::vector<double> planTimes;
    // Used for the first destination and for each later one, so planTimes holds both. The timed
    // span includes drawing the random cell.
    auto sendSomewhere = [&](NavAgentHandle agent) {
        const auto start = Clock::now();
        crowd.SetDestination(agent, anyCell());
        planTimes.push_back(Micros(Clock::now() - start));
    };
    for (int i = 0; i < kAgents; ++i) {
        engine::NavAgentParams params;
        // The hero at index 0 walks at 6; the others cycle through 3, 4 and 2 units per second.
        params.maxSpeed = i == 0 ? 6.0f : 2.0f + static_cast<float>(i % 3);
        agents.push_back(crowd.AddAgent(anyCell(), params));
        sendSomewhere(agents.back());
    }
    std::vector<double> updateTimes;
    int arrivals = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const auto start = Clock::now();
        crowd.Update(kFrame);
        updateTimes.push_back(Micros(Clock::now() - start));
        for (NavAgentHandle agent : agents) {
            // An agent without a path gets a new destination whether or not it arrived, which
            // keeps the crowd moving. Only real arrivals are counted, and that is asked before the
            // new destination is set. This falls outside the update's timed span.
            if (!crowd.HasPath(agent)) {
                arrivals += crowd.HasArrived(agent) ? 1 : 0;
                sendSomewhere(agent);
            }
        }
    }
    std::printf("crowd  %d agents, %zu updates: p50 %.1f us, p95 %.1f us, max %.1f us; %d arrivals\n",
                kAgents, updateTimes.size(), Percentile(updateTimes, 0.5), Percentile(updateTimes, 0.95),
                Percentile(updateTimes, 1.0), arrivals);
    std::printf("plan   %zu destinations: p50 %.1f us, p95 %.1f us\n", planTimes.size(),
                Percentile(planTimes, 0.5), Percentile(planTimes, 0.95));
}

}  // namespace

int main() {
    const Maze maze = MakeMaze(2024);
    std::printf("maze   %d x %d cells, %d boxes\n", kColumns, kRows, maze.boxes);
    BenchBuild(maze, NavMeshBuildSettings{}.cellSize);
    BenchBuild(maze, 0.3f);
    NavMesh mesh;
    if (!mesh.Build(maze.input).Ok()) return 1;
    BenchPaths(mesh, maze);
    BenchCrowd(mesh, maze);
    return 0;
}

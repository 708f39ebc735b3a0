// Level building figures: CPU time to build a single map and a 25 x 28 mixed level (pieces,
// outer wall, seam walls, free cells and navigation mesh), closest-hit rays per second against
// a built level (level sight rays and downward rays apart), and the time of 1,000 path queries
// between its free cells.
// Targets: mixed level under 50 ms including the navigation mesh; a ray of either kind under 2 us;
// a path query under 50 us.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/level/LevelLoader.h"

namespace {

using Clock = std::chrono::steady_clock;
using Orientation = game::LevelDataManager::LevelOrientation;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The build routine's work without its frame waits, timed as one piece.
double BuildOnce(game::LevelLoader& loader) {
    const auto start = Clock::now();
    auto data = loader.Get_Json_Data();
    if (!data) return -1.0;
    loader._jsonData = std::move(*data);
    loader.Convert_Data();
    loader.Set_Obstacle();
    loader.Set_Plane();
    if (loader.CurrentLevelType == game::LevelLoader::LevelType::Mix) {
        if (loader._jsonData.column > 12)
            loader.Middle_Line_For_Column(loader._levelData.row, loader._levelData.column);
        if (loader._jsonData.row >= 29) loader.Middle_Line_For_Row(loader._jsonData.column, true);
        loader.Set_Seam_Floor();
    }
    loader.Set_Around_Wall();
    loader.Set_Blank_Space_Point();
    loader.surfaces->BuildNavMesh();
    loader.Set_Stop_Points();
    return MillisecondsSince(start);
}

struct BuildFigures {
    double best = 1e9;
    double median = 0.0;
};

BuildFigures TimeBuilds(engine::HeadlessRunner& runner, game::LevelLoader& loader, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(BuildOnce(loader));
        // Take the level down again at a frame end, as the clear routine does.
        engine::Destroy(loader._outerWallContainer.Get());
        engine::Destroy(loader._floorContainer.Get());
        engine::Destroy(loader._obstacleContainer.Get());
        runner.Frames(1);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

}  // namespace

// The assets folder: the first argument, else $ZANDREL_ASSETS, else ./assets (scripts/bench runs
// from the repository root).
int main(int argc, char** argv) {
    const char* fromEnvironment = std::getenv("ZANDREL_ASSETS");
    engine::Resources::SetRoot(argc > 1 ? argv[1] : fromEnvironment ? fromEnvironment : "assets");
    engine::Scene scene;
    engine::HeadlessRunner runner(scene);
    game::LevelLoader* loader = game::LevelLoaderSetup::Create_Level_Loader();
    runner.Frames(1);

    loader->CurrentLevelType = game::LevelLoader::LevelType::Single;
    loader->SingleMapNumber = 1;
    loader->SingleMapOrientation = Orientation::Default;
    const BuildFigures single = TimeBuilds(runner, *loader, 10);
    std::printf("single map 12 x 28 build (pieces, free cells, navmesh): median %.2f ms, best %.2f ms\n",
                single.median, single.best);

    loader->CurrentLevelType = game::LevelLoader::LevelType::Mix;
    loader->mixLevelGenerater->LevelMixAxis = game::MixLevelDataGenerate::Axis::Horizontal;
    loader->mixLevelGenerater->LevelsToCombine = {{1, Orientation::Default}, {2, Orientation::ReverseMirror}};
    const BuildFigures mixed = TimeBuilds(runner, *loader, 10);
    std::printf(
        "mixed level 25 x 28 build (pieces, seams, free cells, navmesh): median %.2f ms, best %.2f ms"
        " (target < 50 ms)\n",
        mixed.median, mixed.best);

    // Leave one mixed level standing for the queries.
    BuildOnce(*loader);
    runner.Frames(1);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-95.0f, 40.0f), z(-95.0f, 55.0f), angle(0.0f, 6.2831853f);
    // Sight rays (a cone's fan, an enemy's look at the hero) run level with the floor and end on a
    // wall after a few cells; downward rays (what is under a point) meet the floor at once. Mixed
    // together the cheap ones would hide what the sight rays cost.
    constexpr int kRays = 100000;
    std::vector<engine::Vector3> level, down;
    level.reserve(kRays);
    down.reserve(kRays);
    for (int i = 0; i < kRays; ++i) {
        level.push_back({x(random), 1.0f, z(random)});
        down.push_back({x(random), 10.0f, z(random)});
    }
    std::vector<engine::Vector3> headings;
    headings.reserve(kRays);
    for (int i = 0; i < kRays; ++i) {
        const float a = angle(random);
        headings.push_back({std::cos(a), 0.0f, std::sin(a)});
    }
    auto time_rays = [](const std::vector<engine::Vector3>& origins, auto&& direction_of, int& hits) {
        hits = 0;
        const auto start = Clock::now();
        for (std::size_t i = 0; i < origins.size(); ++i) {
            engine::PhysicsHit hit;
            if (engine::Physics::Raycast(origins[i], direction_of(i), hit, 30.0f)) ++hits;
        }
        return MillisecondsSince(start) * 1000.0 / static_cast<double>(origins.size());
    };
    int levelHits = 0, downHits = 0;
    const double levelUs = time_rays(level, [&](std::size_t i) { return headings[i]; }, levelHits);
    const double downUs =
        time_rays(down, [](std::size_t) { return engine::Vector3(0.0f, -1.0f, 0.0f); }, downHits);
    std::printf("horizontal sight rays, 30 units: %.3f us each, %d%% hit (target < 2 us)\n", levelUs,
                levelHits * 100 / kRays);
    std::printf("downward rays, 30 units: %.3f us each, %d%% hit (target < 2 us)\n", downUs,
                downHits * 100 / kRays);

    const auto& cells = loader->BlankSpacePoint;
    const engine::NavMesh& mesh = engine::NavigationSystem::Of(scene).mesh();
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    constexpr int kPaths = 1000;
    std::vector<double> pathTimes;
    int complete = 0;
    for (int i = 0; i < kPaths; ++i) {
        const auto from = cells[pick(random)], to = cells[pick(random)];
        const auto one = Clock::now();
        if (mesh.FindPath(from, to).status == engine::NavPathStatus::Complete) ++complete;
        pathTimes.push_back(MillisecondsSince(one) * 1000.0);
    }
    std::sort(pathTimes.begin(), pathTimes.end());
    double total = 0.0;
    for (double t : pathTimes)
        total += t;
    std::printf(
        "1000 path queries between free cells: %.2f ms in all, p50 %.1f us, p99 %.1f us, %d complete"
        " (target < 50 us)\n",
        total / 1000.0, pathTimes[kPaths / 2], pathTimes[kPaths * 99 / 100], complete);
    // Piece templates go before the static teardown, which cannot take down templates with children.
    engine::Resources::Unload();
    return 0;
}

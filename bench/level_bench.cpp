// Level building figures: CPU time to build a single map and a 25 x 28 mixed level (pieces,
// outer wall, seam walls, free cells and navigation mesh), closest-hit rays per second against
// a built level, and the time of 1,000 path queries between its free cells.
// Targets: mixed level under 50 ms including the navigation mesh; a ray under 2 us; a path
// query under 50 us.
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
#include "game/level/LevelLoader.h"
#include "game/level/LevelLoaderSetup.h"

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
    constexpr int kRays = 200000;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> rays;
    rays.reserve(kRays);
    for (int i = 0; i < kRays; ++i) {
        const float a = angle(random);
        if (i % 2 == 0) {
            rays.push_back({{x(random), 10.0f, z(random)}, {0, -1, 0}});
        } else {
            rays.push_back({{x(random), 1.0f, z(random)}, {std::cos(a), 0.0f, std::sin(a)}});
        }
    }
    int hits = 0;
    auto start = Clock::now();
    for (const auto& [origin, direction] : rays) {
        engine::PhysicsHit hit;
        if (engine::Physics::Raycast(origin, direction, hit, 30.0f)) ++hits;
    }
    const double rayMs = MillisecondsSince(start);
    std::printf(
        "closest-hit rays (half down, half level, 30 units): %.0f per second, %.3f us each, %d%% hit"
        " (target < 2 us)\n",
        kRays / (rayMs / 1000.0), rayMs * 1000.0 / kRays, hits * 100 / kRays);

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

/*
 * Asks the navigation mesh for a path from the player's start to each free cell, enemy point and
 * health point, and collects at most one reachability message for each of these lists. It reads
 * lists the loader fills, so the build has to be finished first. Without a mesh it stops at once,
 * since no path can be asked for.
 */
#include "BuiltLevelChecker.h"

#include <cmath>

#include "engine/nav/NavigationSystem.h"

namespace leveltool {
namespace {

std::string Describe(const engine::Vector3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

std::vector<std::string> BuiltLevelChecker::Check(engine::Scene& scene, const game::LevelLoader& loader) {
    std::vector<std::string> problems;
    const engine::NavMesh& mesh = engine::NavigationSystem::Of(scene).mesh();
    if (!mesh.IsBuilt()) {
        problems.push_back("no navigation mesh was built");
        return problems;
    }
    const engine::Vector3 start = loader._levelData.playerPoint;
    // A path must end where it was asked to, not at the nearest reachable point short of it.
    const auto reachable = [&](const engine::Vector3& target) {
        const engine::NavPath path = mesh.FindPath(start, target);
        if (path.status != engine::NavPathStatus::Complete || path.corners.empty()) return false;
        const engine::Vector3 end = path.corners.back();
        // Height is left out of the comparison. Half a unit is a tenth of a cell's side, so a path
        // ending in a neighbouring cell does not pass.
        return std::hypot(end.x - target.x, end.z - target.z) < 0.5f;
    };
    const auto checkAll = [&](const std::vector<engine::Vector3>& points, const char* what) {
        int unreachable = 0;
        std::string first;
        for (const auto& point : points)
            if (!reachable(point) && unreachable++ == 0) first = Describe(point);
        if (unreachable > 0)
            problems.push_back(std::to_string(unreachable) + " " + what +
                               " unreachable on the navigation mesh, first " + first);
    };
    // An empty list would pass the reachability check without a word, so it is a problem of its
    // own.
    if (loader.BlankSpacePoint.empty()) problems.push_back("no free cells");
    checkAll(loader.BlankSpacePoint, "free cells");
    checkAll(loader._levelData.enemyPoints, "enemy points");
    checkAll(loader._levelData.healthChestPoint, "health points");
    return problems;
}

}  // namespace leveltool

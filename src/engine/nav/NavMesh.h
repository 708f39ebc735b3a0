#pragma once
// One solo navigation mesh over the whole level, with the path and sampling queries the game needs.
// Building again replaces the mesh; crowds bound to it carry their agents over (see NavCrowd).
#include "engine/nav/NavDebugDraw.h"
#include "engine/nav/NavMeshBuildInput.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavCrowd;

enum class NavBuildStatus {
    Built,
    NoFloor,          // the input holds no floor triangles
    InvalidSettings,  // a size or angle out of range
    RecastFailed,     // voxelisation or polygon building failed (the log line says where)
    NoWalkableArea,   // everything was carved away or too small for the agent
    DetourFailed,     // the polygons could not be turned into a Detour mesh (for example too many vertices)
};

struct NavMeshBuildResult {
    NavBuildStatus status = NavBuildStatus::NoFloor;
    double milliseconds = 0.0;
    int polygonCount = 0;
    int vertexCount = 0;

    bool Ok() const { return status == NavBuildStatus::Built; }
};

enum class NavPathStatus {
    Complete,  // the corners end at the requested end point
    Partial,   // the end cannot be reached; the corners end at the nearest reachable point
    Failed,    // no mesh, or start or end too far from it
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Failed;
    // Straight-path corners from the start point to the end point, both included.
    std::vector<glm::vec3> corners;
};

class NavMesh {
  public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the current mesh. A failed build leaves no mesh: the previous one described geometry
    // that is being replaced, and agents standing on stale polygons would walk through new walls.
    NavMeshBuildResult Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings = {});
    void Clear();

    bool IsBuilt() const;
    const NavMeshBuildSettings& Settings() const { return settings_; }

    NavPath FindPath(const glm::vec3& start, const glm::vec3& end) const;
    // The nearest point of the mesh within maxDistance (straight-line) of point.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance) const;

    // Hands every detail triangle and every polygon edge of the mesh to the sink.
    void DebugDraw(const NavDebugSink& sink) const;

  private:
    friend class NavCrowd;

    // Everything that names Detour types; defined in NavMeshDetour.h so that users of this header
    // never see Recast or Detour.
    struct Detour;
    void Attach(NavCrowd* crowd);
    void Detach(NavCrowd* crowd);
    void NotifyCrowds();

    std::unique_ptr<Detour> detour_;
    NavMeshBuildSettings settings_;
    std::vector<NavCrowd*> crowds_;
};

}  // namespace engine

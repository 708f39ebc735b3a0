#pragma once
// Internal to the navigation service: the Detour objects behind NavMesh, shared with NavCrowd and the
// builder. Nothing outside src/engine/nav includes this header.
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {

// Polygon flag every walkable polygon carries; Detour's default filter rejects polygons with no flags.
inline constexpr unsigned short kNavWalkableFlag = 0x01;

// The path buffers are far longer than any route through a joined level needs.
inline constexpr int kNavMaxPathPolygons = 2048;
inline constexpr int kNavQueryNodes = 8192;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct NavMeshQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavMesh::Detour {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshQueryDeleter> query;
    dtQueryFilter filter;
    // Scratch space for path queries, kept to spare an allocation per query (single game thread).
    mutable std::vector<dtPolyRef> pathPolygons = std::vector<dtPolyRef>(kNavMaxPathPolygons);
    mutable std::vector<float> pathPoints = std::vector<float>(kNavMaxPathPolygons * 3);

    // Nearest polygon to point within the mesh's query extents; 0 when there is none.
    dtPolyRef NearestPolygon(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& onMesh) const;
};

inline const float* NavFloats(const glm::vec3& v) {
    return &v.x;
}
inline glm::vec3 NavVec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace engine

/*
 * Keeps one Detour mesh with its query object and answers path, sampling and debug-draw requests
 * from it. Build and Clear take the mesh out of detour_, then call the attached crowds while the
 * old mesh is still alive. Path and sampling requests first snap their free points through
 * NearestPolygon, and without a mesh they give an empty or failed result. FindPath is const but
 * writes into buffers held in Detour, so two calls on the same mesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshDetour.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <chrono>

namespace engine {

static_assert(sizeof(dtPolyRef) == 4, "the navigation layer stores polygon refs as 32-bit numbers");

// Returns 0 when the search box holds no polygon that passes the filter. Detour counts that as
// success and reports ref 0, so onMesh is written only for a real polygon and otherwise keeps the
// caller's value.
dtPolyRef NavMesh::Detour::NearestPolygon(const glm::vec3& point, const glm::vec3& halfExtents,
                                          glm::vec3& onMesh) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            query->findNearestPoly(NavFloats(point), NavFloats(halfExtents), &filter, &ref, nearest))) {
        return 0;
    }
    if (ref != 0) onMesh = NavVec(nearest);
    return ref;
}

NavMesh::NavMesh() = default;

// The loop walks crowds_ itself, so a crowd must not call Detach from inside OnMeshDestroyed.
NavMesh::~NavMesh() {
    for (NavCrowd* crowd : crowds_)
        crowd->OnMeshDestroyed();
}

NavMeshBuildResult NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    NavMeshBuildResult result;
    // Stored before the outcome is known, so Settings() returns the latest request even after a
    // failed build.
    settings_ = settings;
    // From here detour_ is null, so any failure below leaves no mesh. The old one lives in
    // previous until the function returns, which is after NotifyCrowds.
    std::unique_ptr<Detour> previous = std::move(detour_);

    NavTileData tile;
    result.status = BuildNavTileData(input, settings, tile);
    if (result.Ok()) {
        auto detour = std::make_unique<Detour>();
        detour->mesh.reset(dtAllocNavMesh());
        detour->query.reset(dtAllocNavMeshQuery());
        // The mesh takes the tile data over only once init succeeds.
        if (detour->mesh && detour->query &&
            dtStatusSucceed(detour->mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA))) {
            // With DT_TILE_FREE_DATA the mesh frees these bytes itself; without the release they
            // would be freed twice.
            tile.bytes.release();
            if (dtStatusSucceed(detour->query->init(detour->mesh.get(), kNavQueryNodes))) {
                detour->filter.setIncludeFlags(kNavWalkableFlag);
                detour_ = std::move(detour);
            }
        }
        // Catches a failed allocation, mesh init or query init alike, since detour_ is set only
        // after all of them succeed.
        if (!detour_) result.status = NavBuildStatus::DetourFailed;
    }
    if (result.Ok()) {
        result.polygonCount = tile.polygonCount;
        result.vertexCount = tile.vertexCount;
    }
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (result.Ok()) {
        Log::Debug("Navigation mesh built: ", result.polygonCount, " polygons in ", result.milliseconds,
                   " ms");
    } else {
        Log::Error("Navigation mesh build failed (status ", static_cast<int>(result.status), ")");
    }
    // Crowds move over while the old mesh still exists, so nothing they hold ever dangles.
    NotifyCrowds();
    return result;
}

void NavMesh::Clear() {
    // Held until the end of the function so that crowds can still let go of the old mesh in
    // NotifyCrowds.
    std::unique_ptr<Detour> previous = std::move(detour_);
    NotifyCrowds();
}

bool NavMesh::IsBuilt() const {
    return detour_ != nullptr;
}

NavPath NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end) const {
    NavPath path;
    if (!detour_) return path;
    glm::vec3 startOnMesh{0.0f};
    glm::vec3 endOnMesh{0.0f};
    const dtPolyRef startRef = detour_->NearestPolygon(start, settings_.queryHalfExtents, startOnMesh);
    const dtPolyRef endRef = detour_->NearestPolygon(end, settings_.queryHalfExtents, endOnMesh);
    if (startRef == 0 || endRef == 0) return path;

    std::vector<dtPolyRef>& polygons = detour_->pathPolygons;
    int polygonCount = 0;
    if (dtStatusFailed(detour_->query->findPath(startRef, endRef, NavFloats(startOnMesh),
                                                NavFloats(endOnMesh), &detour_->filter, polygons.data(),
                                                &polygonCount, kNavMaxPathPolygons)) ||
        polygonCount == 0) {
        return path;
    }
    // When the end cannot be reached, findPath still succeeds with a corridor to the polygon
    // nearest to it. A corridor cut off at kNavMaxPathPolygons also ends on another polygon and so
    // counts as partial. The end point then moves onto the last polygon, because the straight path
    // has to finish inside the corridor.
    const bool reachesEnd = polygons[polygonCount - 1] == endRef;
    if (!reachesEnd) {
        float closest[3];
        detour_->query->closestPointOnPoly(polygons[polygonCount - 1], NavFloats(endOnMesh), closest,
                                           nullptr);
        endOnMesh = NavVec(closest);
    }

    std::vector<float>& corners = detour_->pathPoints;
    int cornerCount = 0;
    if (dtStatusFailed(detour_->query->findStraightPath(
            NavFloats(startOnMesh), NavFloats(endOnMesh), polygons.data(), polygonCount, corners.data(),
            nullptr, nullptr, &cornerCount, kNavMaxPathPolygons))) {
        return path;
    }
    path.status = reachesEnd ? NavPathStatus::Complete : NavPathStatus::Partial;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(NavVec(&corners[i * 3]));
    return path;
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    if (!detour_ || maxDistance < 0.0f) return std::nullopt;
    glm::vec3 nearest{0.0f};
    if (detour_->NearestPolygon(point, glm::vec3(maxDistance), nearest) == 0) return std::nullopt;
    // The search volume is a cube, whose corners lie beyond maxDistance. With maxDistance 2, a
    // point offset by (2, 0, 2) is inside the cube but about 2.83 away, so it is dropped here.
    if (glm::distance(point, nearest) > maxDistance) return std::nullopt;
    return nearest;
}

void NavMesh::DebugDraw(const NavDebugSink& sink) const {
    if (!detour_) return;
    const dtNavMesh& mesh = *detour_->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are stored as polygons too, but they have no surface to draw.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            auto polyVertex = [&](int i) { return NavVec(&tile->verts[poly.verts[i] * 3]); };
            if (sink.triangle) {
                const dtPolyDetail& detail = tile->detailMeshes[p];
                for (int k = 0; k < detail.triCount; ++k) {
                    // Detail triangles take four bytes: three vertex indices and one byte of edge
                    // flags.
                    const unsigned char* tri = &tile->detailTris[(detail.triBase + k) * 4];
                    glm::vec3 v[3];
                    for (int j = 0; j < 3; ++j) {
                        // Indices below vertCount name the polygon's own corners, higher ones the
                        // extra detail vertices. With vertCount 5 and vertBase 40, index 7 is
                        // detail vertex 42.
                        v[j] =
                            tri[j] < poly.vertCount
                                ? polyVertex(tri[j])
                                : NavVec(&tile->detailVerts[(detail.vertBase + tri[j] - poly.vertCount) * 3]);
                    }
                    sink.triangle(v[0], v[1], v[2]);
                }
            }
            if (sink.line) {
                for (int j = 0; j < poly.vertCount; ++j) {
                    const unsigned short neighbour = poly.neis[j];
                    // Detour stores a neighbour as its index plus one, with 0 for none. For p = 5,
                    // a value of 4 means polygon 3, which has already drawn the edge.
                    const bool shared = neighbour != 0 && (neighbour & DT_EXT_LINK) == 0;
                    // Shared edges are drawn once, from the polygon with the lower index.
                    if (shared && neighbour - 1 < p) continue;
                    sink.line(polyVertex(j), polyVertex((j + 1) % poly.vertCount),
                              shared ? NavDebugLine::PolygonEdge : NavDebugLine::MeshBoundary);
                }
            }
        }
    }
}

void NavMesh::Attach(NavCrowd* crowd) {
    crowds_.push_back(crowd);
}

void NavMesh::Detach(NavCrowd* crowd) {
    // Removes every entry for this crowd and does nothing if it was not attached.
    crowds_.erase(std::remove(crowds_.begin(), crowds_.end(), crowd), crowds_.end());
}

void NavMesh::NotifyCrowds() {
    for (NavCrowd* crowd : crowds_)
        crowd->OnMeshChanged();
}

}  // namespace engine

/*
 * Turns floor triangles and obstacle boxes into the byte block a Detour mesh is initialised from.
 * BuildNavTileData checks the input, rasterises everything into voxels, filters and carves them,
 * and then derives regions, contours, polygons and a detail mesh, each step reading the result of
 * the one before. Boxes go in twice: CollectTriangles adds their faces to the voxels, and
 * CarveBoxes later clears their whole volume. Heights are shifted by half a voxel before
 * rasterising and shifted back at the end. The output is written only when every step has
 * succeeded.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshDetour.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Recast reports its own failures through the context; they become our log lines.
class RecastLog : public rcContext {
  public:
    RecastLog() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        const std::string_view text(message, static_cast<std::size_t>(length));
        // Recast's warnings are mostly about growing its own buffers; only its errors mean a failed build.
        if (category == RC_LOG_ERROR) {
            Log::Error("Navigation build: ", text);
        } else {
            Log::Debug("Navigation build: ", text);
        }
    }
};

// Recast objects have to go back through Recast's own free functions. With these deleters, every
// early return in BuildNavTileData releases what was built so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactHeightfieldDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourSetDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct PolyMeshDetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Region sizes are in voxels, as Recast's own tuning is: they remove voxel noise, not level features.
constexpr int kMinRegionSide = 8;
constexpr int kMergeRegionSide = 20;
// Divided by the cell size before use: 12 units at 0.5 per cell make 24 voxels.
constexpr float kMaxEdgeLength = 12.0f;     // world units
constexpr float kMaxEdgeError = 1.3f;       // voxels
constexpr float kDetailSampleCells = 6.0f;  // detail sample spacing, in cells
constexpr float kDetailMaxErrorCells = 1.0f;

// A NaN setting is refused as well, because every comparison with NaN is false. The headroom test
// rounds up, so at a cell height of 0.2 an agent must be taller than about 0.4.
bool SettingsValid(const NavMeshBuildSettings& s) {
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentRadius >= 0.0f && s.agentHeight > 0.0f &&
           s.agentMaxClimb >= 0.0f && s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f &&
           // Recast needs at least three voxels of headroom.
           std::ceil(s.agentHeight / s.cellHeight) >= 3.0f;
}

std::array<glm::vec3, 8> BoxCorners(const NavObstacleBox& box) {
    std::array<glm::vec3, 8> corners{};
    // The bits of i choose the sides: 1 for +x, 2 for +y, 4 for +z. Corner 5 is therefore +x, -y,
    // +z. The kFaces table in CollectTriangles depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local{(i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                              (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                              (i & 4) ? box.halfExtents.z : -box.halfExtents.z};
        corners[i] = box.center + box.rotation * local;
    }
    return corners;
}

// Convex hull on x-z of the box's corners (monotone chain). For boxes turned about y only this is the
// exact footprint; for tilted boxes it is the vertical prism around them, which errs on the solid side.
std::vector<glm::vec2> Footprint(const std::array<glm::vec3, 8>& corners) {
    std::vector<glm::vec2> points;
    for (const glm::vec3& c : corners)
        points.emplace_back(c.x, c.z);
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const glm::vec2& p : points) {
        // Popping on zero as well as on negative turns drops collinear points and duplicates. An
        // upright box needs this, since its top and bottom corners coincide on x-z: eight points
        // go in and four come out.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    // The second pass walks back from the next-to-last point. The lower limit keeps it from
    // popping the half of the hull that is already finished.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // The chain closes on its starting point, so the last entry repeats the first and is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Floors and box faces as one indexed triangle soup with a Recast area per triangle.
struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    // One entry per three indices in triangles; TriangleCount relies on the two growing together.
    std::vector<unsigned char> areas;

    int AddVertex(const glm::vec3& v) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(vertices.size() / 3 - 1);
    }
    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(areas.size()); }
};

TriangleSoup CollectTriangles(const NavMeshBuildInput& input, float maxSlopeDegrees) {
    TriangleSoup soup;
    // Comparing cosines avoids an acos per triangle. The 45 degree limit gives about 0.707; a
    // floor tilted by 30 degrees has 0.866 and passes.
    const float minUp = std::cos(glm::radians(maxSlopeDegrees));
    const std::vector<glm::vec3>& floor = input.FloorVertices();
    for (std::size_t i = 0; i + 2 < floor.size(); i += 3) {
        const glm::vec3 normal = glm::cross(floor[i + 1] - floor[i], floor[i + 2] - floor[i]);
        const float length = glm::length(normal);
        // The absolute value makes the winding irrelevant. The length test comes first so that a
        // triangle without area is marked unwalkable instead of dividing by zero.
        const bool walkable = length > 0.0f && std::abs(normal.y) / length >= minUp;
        for (int j = 0; j < 3; ++j)
            soup.triangles.push_back(soup.AddVertex(floor[i + j]));
        soup.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    // Box faces are solid, never floor: rasterised so that they take up headroom, never walked on.
    static constexpr int kFaces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                          {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    for (const NavObstacleBox& box : input.ObstacleBoxes()) {
        const std::array<glm::vec3, 8> corners = BoxCorners(box);
        // Taken before the corners are added, so it is the index of this box's corner 0 and the
        // offset for its faces.
        const int base = soup.VertexCount();
        for (const glm::vec3& c : corners)
            soup.AddVertex(c);
        for (const auto& face : kFaces) {
            soup.triangles.insert(soup.triangles.end(), {base + face[0], base + face[1], base + face[2]});
            soup.areas.push_back(RC_NULL_AREA);
        }
    }
    return soup;
}

// Recast hollows out closed shapes: the floor inside a wall block has headroom up to the block's top
// and would become a walkable pocket. Clearing the whole volume, top surface included, keeps boxes solid.
void CarveBoxes(rcContext& context, const NavMeshBuildInput& input, const rcConfig& config,
                rcCompactHeightfield& chf) {
    const float below = config.ch;
    // With a climb of 2 voxels of 0.2 this is 0.6, so a box topped at y = 3 is cleared up to 3.6.
    // The margin must include the top surface, because the low-obstacle filter may have marked the
    // top of a low box as walkable.
    const float above = static_cast<float>(config.walkableClimb) * config.ch + config.ch;
    for (const NavObstacleBox& box : input.ObstacleBoxes()) {
        const std::array<glm::vec3, 8> corners = BoxCorners(box);
        float minY = corners[0].y;
        float maxY = corners[0].y;
        for (const glm::vec3& c : corners) {
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        std::vector<float> polygon;
        for (const glm::vec2& p : Footprint(corners))
            polygon.insert(polygon.end(), {p.x, minY, p.y});
        // Fewer than three hull points, at three floats each. A box with no thickness, for
        // example, collapses to a line of two points.
        if (polygon.size() < 9) continue;  // a degenerate box has no inside
        rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(polygon.size() / 3), minY - below,
                             maxY + above, RC_NULL_AREA, chf);
    }
}

}  // namespace

// The input checks come first because the code below divides by the cell sizes and takes bounds
// over at least one vertex. On any failure out is left untouched.
NavBuildStatus BuildNavTileData(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                NavTileData& out) {
    if (!input.HasFloor()) return NavBuildStatus::NoFloor;
    if (!SettingsValid(settings)) return NavBuildStatus::InvalidSettings;

    RecastLog context;
    TriangleSoup soup = CollectTriangles(input, settings.agentMaxSlope);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so voxel rounding never promises more room
    // than the agent has. The defaults give 10 voxels of height, 2 of climb and 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
    config.maxSimplificationError = kMaxEdgeError;
    // Areas are counted in cells: 8 x 8 is 64 cells, or 16 square units at a cell size of 0.5.
    config.minRegionArea = kMinRegionSide * kMinRegionSide;
    config.mergeRegionArea = kMergeRegionSide * kMergeRegionSide;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = kDetailSampleCells * config.cs;
    config.detailSampleMaxError = kDetailMaxErrorCells * config.ch;
    rcCalcBounds(soup.vertices.data(), soup.VertexCount(), config.bmin, config.bmax);
    // Recast puts a surface at the top of its voxel. With the voxel layers offset by half a cell from
    // y = 0, a floor lying on a multiple of the cell height always comes out exactly half a cell high,
    // which the finished mesh is then lowered by: agents stand on the floor, not above it.
    const float halfCell = 0.5f * config.ch;
    // For a lowest point at y = 0 and a cell height of 0.2 the grid starts at -0.1. The floor
    // falls in the layer from -0.1 to 0.1, comes out at 0.1 and is lowered by 0.1 back to 0.
    config.bmin[1] = std::floor(config.bmin[1] / config.ch) * config.ch - halfCell;
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return NavBuildStatus::RecastFailed;
    }
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), soup.VertexCount(), soup.triangles.data(),
                              soup.areas.data(), soup.TriangleCount(), *solid, config.walkableClimb)) {
        return NavBuildStatus::RecastFailed;
    }
    // This filter can turn spans walkable, while the next two only take walkable spans away. Run
    // after them, it could bring back ledges and low gaps they had removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDeleter> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *chf)) {
        return NavBuildStatus::RecastFailed;
    }
    solid.reset();
    // Carving has to come before erosion, so that the agent's clearance is also kept from the
    // boxes and not just from the edges of the floor.
    CarveBoxes(context, input, config, *chf);
    // The order is fixed: erosion changes which cells are walkable, the distance field is measured
    // on what remains, and the regions grow from that field. The border size is 0 because the
    // level is a single tile.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *chf) ||
        !rcBuildDistanceField(&context, *chf) ||
        !rcBuildRegions(&context, *chf, 0, config.minRegionArea, config.mergeRegionArea)) {
        return NavBuildStatus::RecastFailed;
    }

    std::unique_ptr<rcContourSet, ContourSetDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *chf, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return NavBuildStatus::RecastFailed;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return NavBuildStatus::RecastFailed;
    }
    std::unique_ptr<rcPolyMeshDetail, PolyMeshDetailDeleter> detail(rcAllocPolyMeshDetail());
    // Samples surface heights from the compact heightfield, which therefore has to stay alive up
    // to this point.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *chf, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return NavBuildStatus::RecastFailed;
    }
    // Checked before Detour is involved, so that a level with nothing left to walk on gets its own
    // status instead of DetourFailed.
    if (polygons->npolys == 0) return NavBuildStatus::NoWalkableArea;

    // Recast leaves the polygon flags at zero, and a polygon without the walkable flag would be
    // rejected by the query filter set up in NavMesh::Build.
    for (int i = 0; i < polygons->npolys; ++i) {
        if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kNavWalkableFlag;
    }
    // Detail vertices hold world heights and are lowered one by one. Polygon vertices are voxel
    // counts from bmin, so lowering the bounds further down moves them. Both shifts must stay
    // equal, or the two surfaces drift apart.
    for (int i = 0; i < detail->nverts; ++i)
        detail->verts[i * 3 + 1] -= halfCell;

    dtNavMeshCreateParams params{};
    // These are borrowed pointers, so polygons and detail must outlive the dtCreateNavMeshData
    // call, which copies their contents into its own block.
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Agent sizes go to Detour in world units, not in the voxel counts Recast was given.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.bmin[1] -= halfCell;
    params.bmax[1] -= halfCell;
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets box searches such as findNearestPoly skip most polygons of the tile instead of
    // testing them one after another.
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        Log::Error("Navigation build: Detour rejected ", polygons->npolys, " polygons with ",
                   polygons->nverts, " vertices");
        return NavBuildStatus::DetourFailed;
    }
    // Ownership of the block passes to out, and NavMesh::Build later hands it on to the mesh.
    out.bytes.reset(bytes);
    out.size = size;
    out.polygonCount = polygons->npolys;
    out.vertexCount = polygons->nverts;
    return NavBuildStatus::Built;
}

}  // namespace engine

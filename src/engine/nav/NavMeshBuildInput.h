#pragma once
// What a navigation mesh is built from: walkable floor surfaces and solid obstacle boxes, plus the
// agent size the mesh is carved for. Filled by whoever gathers the level's placed geometry.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// The level grid has 5-unit cells and its walls are about 1 unit thick, so the narrowest doorway is
// about 4 units (one cell minus a wall). A clearance radius of 1 leaves a 2-unit walkable strip through
// such a doorway, which survives voxel rounding and walls up to 1.5 units thick; a radius of 1.5 would
// leave a strip of only two cells at the default cell size and close doorways next to thicker walls.
// The cell size of 0.5 is a quarter of the hero's width: fine enough for 1-unit walls, and a 25 x 28
// level builds in a few tens of milliseconds.
struct NavMeshBuildSettings {
    float agentRadius = 1.0f;     // clearance kept from walls and obstacles
    float agentHeight = 2.0f;     // headroom an agent needs
    float agentMaxClimb = 0.4f;   // step height still walked over
    float agentMaxSlope = 45.0f;  // degrees; steeper floor triangles are not walkable
    float cellSize = 0.5f;        // voxel size on x and z
    float cellHeight = 0.2f;      // voxel size on y
    // How far from the mesh a query point (path end, destination) may lie and still be snapped onto it:
    // one cell sideways, so a point inside a wall block finds the floor beside it.
    glm::vec3 queryHalfExtents{5.0f, 4.0f, 5.0f};
};

// A solid box; its whole volume is kept off the mesh, including any floor inside it.
struct NavObstacleBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class NavMeshBuildInput {
  public:
    // Floor triangles may come in either winding; only their slope decides whether they are walkable.
    void AddFloorTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // A convex quad given corner after corner.
    void AddFloorQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    // A horizontal rectangle at center.y; halfSize is along x and z.
    void AddFloorRect(const glm::vec3& center, const glm::vec2& halfSize);
    void AddObstacleBox(const NavObstacleBox& box);
    void Clear();

    bool HasFloor() const { return !floorVertices_.empty(); }
    // Three vertices per triangle.
    const std::vector<glm::vec3>& FloorVertices() const { return floorVertices_; }
    const std::vector<NavObstacleBox>& ObstacleBoxes() const { return boxes_; }

  private:
    std::vector<glm::vec3> floorVertices_;
    std::vector<NavObstacleBox> boxes_;
};

}  // namespace engine

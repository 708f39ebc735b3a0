/*
 * Collects floor triangles and obstacle boxes as given, without checking them.
 */
#include "engine/nav/NavMeshBuildInput.h"

namespace engine {

void NavMeshBuildInput::AddFloorTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    floorVertices_.insert(floorVertices_.end(), {a, b, c});
}

void NavMeshBuildInput::AddFloorQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                     const glm::vec3& d) {
    // Both triangles share the diagonal a-c, which stays inside the quad only if it is convex.
    AddFloorTriangle(a, b, c);
    AddFloorTriangle(a, c, d);
}

void NavMeshBuildInput::AddFloorRect(const glm::vec3& center, const glm::vec2& halfSize) {
    const float y = center.y;
    // halfSize.y runs along z: center (10, 0, 5) with halfSize (2, 3) covers x 8 to 12, z 2 to 8.
    AddFloorQuad(
        {center.x - halfSize.x, y, center.z - halfSize.y}, {center.x + halfSize.x, y, center.z - halfSize.y},
        {center.x + halfSize.x, y, center.z + halfSize.y}, {center.x - halfSize.x, y, center.z + halfSize.y});
}

void NavMeshBuildInput::AddObstacleBox(const NavObstacleBox& box) {
    boxes_.push_back(box);
}

void NavMeshBuildInput::Clear() {
    floorVertices_.clear();
    boxes_.clear();
}

}  // namespace engine

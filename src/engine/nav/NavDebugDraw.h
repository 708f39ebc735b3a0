#pragma once
// Debug-draw hook: the navigation layer hands out geometry, whoever renders decides how it looks.
#include <glm/vec3.hpp>

#include <functional>

namespace engine {

enum class NavDebugLine {
    PolygonEdge,   // an edge shared by two polygons
    MeshBoundary,  // an edge with walkable space on one side only
    AgentPath,     // a segment of an agent's current path
};

struct NavDebugSink {
    std::function<void(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)> triangle;
    std::function<void(const glm::vec3& from, const glm::vec3& to, NavDebugLine kind)> line;
};

}  // namespace engine

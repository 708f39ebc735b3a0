#pragma once
// Small hand-made layouts for the navigation tests: a square floor from (0, 0) to (size, size) and
// walls as boxes standing on it.
#include "engine/nav/NavMeshBuildInput.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::navtest {

constexpr float kWallHeight = 4.0f;

inline NavMeshBuildInput Floor(float size) {
    NavMeshBuildInput input;
    input.AddFloorRect({size * 0.5f, 0.0f, size * 0.5f}, {size * 0.5f, size * 0.5f});
    return input;
}

// A wall from one floor point to another, built along its own x axis and turned about y, so walls
// that do not run along x exercise rotated boxes.
inline NavObstacleBox Wall(const glm::vec2& from, const glm::vec2& to, float thickness) {
    const glm::vec2 along = to - from;
    const glm::vec2 middle = (from + to) * 0.5f;
    NavObstacleBox box;
    box.center = {middle.x, kWallHeight * 0.5f, middle.y};
    box.halfExtents = {glm::length(along) * 0.5f, kWallHeight * 0.5f, thickness * 0.5f};
    box.rotation = glm::angleAxis(std::atan2(-along.y, along.x), glm::vec3(0.0f, 1.0f, 0.0f));
    return box;
}

// A wall across the floor at x = wallX from z = 0 to z = size, with a doorway of the given width
// centred on z = doorZ.
inline void AddWallWithDoor(NavMeshBuildInput& input, float size, float wallX, float thickness, float doorZ,
                            float doorWidth) {
    const float low = doorZ - doorWidth * 0.5f;
    const float high = doorZ + doorWidth * 0.5f;
    input.AddObstacleBox(Wall({wallX, 0.0f}, {wallX, low}, thickness));
    input.AddObstacleBox(Wall({wallX, high}, {wallX, size}, thickness));
}

// Point-in-box test on x-z, for checking that paths and agents stay out of a box.
inline bool InsideFootprint(const NavObstacleBox& box, const glm::vec3& point, float margin) {
    const glm::vec3 local = glm::inverse(box.rotation) * (point - box.center);
    return std::abs(local.x) < box.halfExtents.x + margin && std::abs(local.z) < box.halfExtents.z + margin;
}

}  // namespace engine::navtest

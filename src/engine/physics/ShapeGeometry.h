#pragma once
// Exact geometry of the three collider shapes, used by ray casts and overlap queries.
// Bullet only culls candidates with its bounding-box tree; the answer comes from here, so a ray
// reports the true face normal and distance, and a ray starting inside a shape does not hit it.
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A shape's dimensions after its owner's scale.
struct ShapeExtent {
    ShapeType type = ShapeType::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float halfSegment = 0.5f;     // capsule: half the distance between the centres of its caps
    int axis = 1;                 // capsule: local axis of the segment
};

// Where a shape stands: its centre and the rotation of its local axes (columns).
struct ShapeFrame {
    glm::vec3 origin{0.0f};
    glm::mat3 basis{1.0f};
};

struct ShapeRayHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

ShapeExtent ScaledExtent(const ColliderDef& def, const glm::vec3& scale);
// The shape centre's offset in its owner's frame.
glm::vec3 ScaledCenter(const ColliderDef& def, const glm::vec3& scale);

// direction must be unit length.
std::optional<ShapeRayHit> IntersectRay(const ShapeExtent& shape, const ShapeFrame& frame,
                                        const glm::vec3& origin, const glm::vec3& direction,
                                        float maxDistance);
// The first contact of a sphere of the given radius whose centre moves along the ray (unit
// direction); the distance is how far the centre travels. A sphere that touches the shape where
// it starts meets it at distance 0.
std::optional<ShapeRayHit> SweepSphere(const ShapeExtent& shape, const ShapeFrame& frame,
                                       const glm::vec3& origin, const glm::vec3& direction, float radius,
                                       float maxDistance);
// Touching counts as overlapping.
bool OverlapsSphere(const ShapeExtent& shape, const ShapeFrame& frame, const glm::vec3& center, float radius);

}  // namespace engine

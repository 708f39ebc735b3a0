#pragma once
// Debug overlay of the physics world: collider outlines as line segments, drawn by whoever
// implements the sink (the render layer's overlay, or a test that counts lines).
#include <glm/vec3.hpp>

#include "engine/physics/ShapeGeometry.h"

namespace engine {

class PhysicsDebugDraw {
  public:
    virtual ~PhysicsDebugDraw() = default;
    virtual void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec3& color) = 0;
};

// Colours by what a collider is, so the overlay tells walls, triggers and moving bodies apart.
namespace debug_colors {
inline constexpr glm::vec3 kStatic{0.6f, 0.6f, 0.6f};
inline constexpr glm::vec3 kTrigger{0.2f, 0.9f, 0.3f};
inline constexpr glm::vec3 kKinematic{0.3f, 0.6f, 1.0f};
inline constexpr glm::vec3 kDynamic{1.0f, 0.6f, 0.1f};
}  // namespace debug_colors

// Box: its twelve edges. Sphere: three great circles. Capsule: the rings and side lines of its
// cylinder and two arcs over each cap.
void DrawShapeOutline(PhysicsDebugDraw& draw, const ShapeExtent& shape, const ShapeFrame& frame,
                      const glm::vec3& color);

}  // namespace engine

/*
 * Draws wireframe outlines of collision shapes as plain line segments. DrawShapeOutline picks the
 * drawing by shape type; spheres and capsules are put together from arcs, boxes from their edges.
 * Sizes are used as given, and the frame supplies only position and axes.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Segments in a full circle, 15 degrees each; shorter arcs get a proportional share, so a half
// circle has 12.
constexpr int kCircleSegments = 24;

// An arc in the plane of unit vectors u and v around centre, from angle `from` over `sweep` radians.
void DrawArc(PhysicsDebugDraw& draw, const glm::vec3& center, const glm::vec3& u, const glm::vec3& v,
             float radius, float from, float sweep, const glm::vec3& color) {
    // At least one segment, since a tiny sweep would round down to zero and the division below
    // needs a non-zero count.
    const int segments =
        std::max(1, static_cast<int>(kCircleSegments * std::abs(sweep) / glm::two_pi<float>()));
    glm::vec3 previous = center + (u * std::cos(from) + v * std::sin(from)) * radius;
    for (int i = 1; i <= segments; ++i) {
        // Each angle is worked out from the start rather than added up, so rounding errors don't
        // pile up and a full circle closes.
        const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 next = center + (u * std::cos(angle) + v * std::sin(angle)) * radius;
        draw.DrawLine(previous, next, color);
        previous = next;
    }
}

void DrawBox(PhysicsDebugDraw& draw, const ShapeExtent& shape, const ShapeFrame& frame,
             const glm::vec3& color) {
    // Each of the three low bits picks the sign of one axis: 5 is binary 101, so +x, -y, +z.
    auto corner = [&](int bits) {
        const glm::vec3 local{bits & 1 ? shape.halfExtents.x : -shape.halfExtents.x,
                              bits & 2 ? shape.halfExtents.y : -shape.halfExtents.y,
                              bits & 4 ? shape.halfExtents.z : -shape.halfExtents.z};
        return frame.origin + frame.basis * local;
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (int axisBit = 1; axisBit < 8; axisBit <<= 1) {
            // Edges join corners that differ in one bit. Drawing only from the corner with the bit
            // clear gives each of the 12 edges once: corner 0 starts three, corner 7 none.
            if (!(bits & axisBit)) draw.DrawLine(corner(bits), corner(bits | axisBit), color);
        }
    }
}

void DrawCapsule(PhysicsDebugDraw& draw, const ShapeExtent& shape, const ShapeFrame& frame,
                 const glm::vec3& color) {
    const glm::vec3 axis = frame.basis[shape.axis];
    // The next two axes, wrapping round, span the plane across the capsule: for axis 1 (y) they
    // are z and x.
    const glm::vec3 u = frame.basis[(shape.axis + 1) % 3];
    const glm::vec3 v = frame.basis[(shape.axis + 2) % 3];
    const glm::vec3 top = frame.origin + axis * shape.halfSegment;
    const glm::vec3 bottom = frame.origin - axis * shape.halfSegment;
    const float pi = glm::pi<float>();
    DrawArc(draw, top, u, v, shape.radius, 0.0f, 2.0f * pi, color);
    DrawArc(draw, bottom, u, v, shape.radius, 0.0f, 2.0f * pi, color);
    for (const glm::vec3& side : {u, -u, v, -v}) {
        draw.DrawLine(top + side * shape.radius, bottom + side * shape.radius, color);
    }
    // Half circles over each cap, in the two planes that contain the axis.
    DrawArc(draw, top, u, axis, shape.radius, 0.0f, pi, color);
    DrawArc(draw, top, v, axis, shape.radius, 0.0f, pi, color);
    // The negated axis makes the lower half circles bulge away from the body, mirroring the upper
    // ones.
    DrawArc(draw, bottom, u, -axis, shape.radius, 0.0f, pi, color);
    DrawArc(draw, bottom, v, -axis, shape.radius, 0.0f, pi, color);
}

}  // namespace

void DrawShapeOutline(PhysicsDebugDraw& draw, const ShapeExtent& shape, const ShapeFrame& frame,
                      const glm::vec3& color) {
    switch (shape.type) {
        case ShapeType::Box:
            DrawBox(draw, shape, frame, color);
            break;
        case ShapeType::Sphere: {
            const float full = glm::two_pi<float>();
            // Three full circles, one in each plane of the frame's axes, so the sphere's rotation
            // shows too.
            DrawArc(draw, frame.origin, frame.basis[0], frame.basis[1], shape.radius, 0.0f, full, color);
            DrawArc(draw, frame.origin, frame.basis[1], frame.basis[2], shape.radius, 0.0f, full, color);
            DrawArc(draw, frame.origin, frame.basis[2], frame.basis[0], shape.radius, 0.0f, full, color);
            break;
        }
        case ShapeType::Capsule:
            DrawCapsule(draw, shape, frame, color);
            break;
    }
}

}  // namespace engine

/*
 * Answers ray, sphere-sweep and overlap queries against boxes, spheres and capsules in closed
 * form. Each query moves its input into the shape's own frame, where the shape is centred on the
 * origin, solves it there and rotates any normal back. Sweeps become rays by adding the moving
 * sphere's radius to the shape, which turns a sphere or capsule into a thicker one and a box into
 * a rounded box. The ray tests report a start inside the shape as a miss, so SweepSphere has to
 * settle a touching start with OverlapsSphere first. Dimensions are expected to be scaled already,
 * through ScaledExtent.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

namespace engine {
namespace {

// Compared with direction components, with squared side lengths and with a segment's plain length,
// so it is not one fixed angle or distance.
constexpr float kParallelEpsilon = 1e-12f;

// Solves t*t + 2bt + c = 0, which has no leading factor because direction is unit length. For
// radius 1 at the centre 0 and an origin 3 away pointing straight at it, b = -3 and c = 8, so the
// discriminant is 1 and t = 3 - 1 = 2.
std::optional<float> RaySphereDistance(const glm::vec3& center, float radius, const glm::vec3& origin,
                                       const glm::vec3& direction) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;  // outside and pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root is the entry point. From inside, c is negative and the root exceeds |b|,
    // which makes t negative.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f) return std::nullopt;  // the origin is inside
    return t;
}

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Both ends coincide, as in a capsule with no straight part; dividing by the length would give
    // NaN.
    if (lengthSquared <= 0.0f) return a;
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

// Cuts the ray with the three pairs of faces: it is inside the box between the latest entry and
// the earliest exit. With half extents of 1, an origin at (-3, 0.5, 0) and direction +x, the x
// faces give 2 and 4, so the hit is at 2 with normal -x.
std::optional<ShapeRayHit> RayBox(const glm::vec3& halfExtents, const glm::vec3& origin,
                                  const glm::vec3& direction) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these two faces the ray is either between them all along or never. Dividing
        // here could give 0/0 for an origin lying on a face.
        if (std::abs(direction[i]) < kParallelEpsilon) {
            if (std::abs(origin[i]) > halfExtents[i]) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        const float t1 = (-halfExtents[i] - origin[i]) * inverse;
        const float t2 = (halfExtents[i] - origin[i]) * inverse;
        const float entry = std::min(t1, t2);
        // On a tie the earlier axis stays, so a ray entering exactly at an edge still gets a
        // single face normal.
        if (entry > enter) {
            enter = entry;
            enterAxis = i;
            enterSign = direction[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, std::max(t1, t2));
    }
    // A negative enter means the origin is inside or the box lies behind; enter beyond exit means
    // the ray left one pair of faces before it reached another.
    if (enterAxis < 0 || enter < 0.0f || enter > exit) return std::nullopt;
    glm::vec3 normal{0.0f};
    normal[enterAxis] = enterSign;
    return ShapeRayHit{enter, normal};
}

// Tests the cylinder side and both cap spheres and keeps the nearest hit. The spheres also have a
// half hidden within the capsule, but a ray from outside meets the true surface before it gets
// there.
std::optional<ShapeRayHit> RayCapsule(const ShapeExtent& shape, const glm::vec3& origin,
                                      const glm::vec3& direction) {
    glm::vec3 axis{0.0f};
    axis[shape.axis] = 1.0f;
    const glm::vec3 a = -axis * shape.halfSegment;
    const glm::vec3 b = axis * shape.halfSegment;
    const glm::vec3 fromClosest = origin - ClosestOnSegment(a, b, origin);
    // Has to come first: an origin inside the capsule may still be outside a cap sphere, and would
    // then hit that sphere's hidden half.
    if (glm::dot(fromClosest, fromClosest) < shape.radius * shape.radius) return std::nullopt;

    std::optional<ShapeRayHit> best;
    auto consider = [&](float t, const glm::vec3& normal) {
        if (!best || t < best->distance) best = ShapeRayHit{t, normal};
    };
    // The side of the cylinder between the caps.
    const glm::vec3 sideDirection = direction - axis * glm::dot(direction, axis);
    // With the part along the axis removed, the infinite cylinder becomes a circle. sideDirection
    // is no longer unit length, so qa stays in the quadratic.
    const glm::vec3 sideOrigin = origin - axis * glm::dot(origin, axis);
    const float qa = glm::dot(sideDirection, sideDirection);
    if (qa > kParallelEpsilon) {
        const float qb = glm::dot(sideOrigin, sideDirection);
        const float qc = glm::dot(sideOrigin, sideOrigin) - shape.radius * shape.radius;
        const float discriminant = qb * qb - qa * qc;
        if (discriminant >= 0.0f) {
            const float t = (-qb - std::sqrt(discriminant)) / qa;
            const float along = glm::dot(origin + direction * t, axis);
            // Hits beyond the straight part belong to the caps, which are tried below.
            if (t >= 0.0f && std::abs(along) <= shape.halfSegment) {
                consider(t, (sideOrigin + sideDirection * t) / shape.radius);
            }
        }
    }
    for (const glm::vec3& cap : {a, b}) {
        if (auto t = RaySphereDistance(cap, shape.radius, origin, direction)) {
            consider(*t, (origin + direction * *t - cap) / shape.radius);
        }
    }
    return best;
}


// The first contact of a sphere moving along the ray with a capsule round segment ab.
std::optional<ShapeRayHit> SweepSegment(const glm::vec3& a, const glm::vec3& b, float radius,
                                        const glm::vec3& origin, const glm::vec3& direction) {
    // The same solution as RayCapsule, but for a segment anywhere in the frame, so that SweepBox
    // can use it for edges. There is no inside test here; SweepSphere has ruled out a touching
    // start.
    const glm::vec3 axisVector = b - a;
    const float length = glm::length(axisVector);
    std::optional<ShapeRayHit> best;
    auto consider = [&](float t, const glm::vec3& normal) {
        if (!best || t < best->distance) best = ShapeRayHit{t, normal};
    };
    // A segment of almost no length has no usable axis; its end spheres alone describe it.
    if (length > kParallelEpsilon) {
        const glm::vec3 axis = axisVector / length;
        const glm::vec3 m = origin - a;
        const glm::vec3 sideDirection = direction - axis * glm::dot(direction, axis);
        const glm::vec3 sideOrigin = m - axis * glm::dot(m, axis);
        const float qa = glm::dot(sideDirection, sideDirection);
        if (qa > kParallelEpsilon) {
            const float qb = glm::dot(sideOrigin, sideDirection);
            const float qc = glm::dot(sideOrigin, sideOrigin) - radius * radius;
            const float discriminant = qb * qb - qa * qc;
            if (discriminant >= 0.0f) {
                const float t = (-qb - std::sqrt(discriminant)) / qa;
                const float along = glm::dot(m + direction * t, axis);
                // along is measured from a, not from the middle, so the straight part runs from 0
                // to length.
                if (t >= 0.0f && along >= 0.0f && along <= length)
                    consider(t, (sideOrigin + sideDirection * t) / radius);
            }
        }
    }
    for (const glm::vec3& end : {a, b}) {
        if (auto t = RaySphereDistance(end, radius, origin, direction))
            consider(*t, (origin + direction * *t - end) / radius);
    }
    return best;
}

// A sphere moving against a box is a ray against the box grown by the radius with rounded
// edges and corners: the grown box's face where it is flat, the edge capsules elsewhere.
std::optional<ShapeRayHit> SweepBox(const glm::vec3& halfExtents, float radius, const glm::vec3& origin,
                                    const glm::vec3& direction) {
    // With half extents 1 and radius 0.5, a ray from (-3, 1.4, 0) along +x enters the grown box at
    // distance 1.5, at (-1.5, 1.4, 0). That point is outside in x and y, so the rounded edge
    // decides: 0.4 above the edge line the surface is 0.3 out, at x = -1.3, and the hit comes at
    // 1.7.
    const glm::vec3 grownHalf = halfExtents + glm::vec3(radius);
    const bool startsInGrown = glm::all(glm::lessThanEqual(glm::abs(origin), grownHalf));
    glm::vec3 point = origin;
    std::optional<ShapeRayHit> grown;
    // The centre can start in the grown box without touching only near an edge or corner, where
    // the square corner sticks out past the rounding. RayBox would call that start inside and
    // miss, so the start itself picks the corner.
    if (!startsInGrown) {
        grown = RayBox(grownHalf, origin, direction);
        if (!grown) return std::nullopt;
        point = origin + direction * grown->distance;
    }
    int outside = 0;
    glm::vec3 corner{0.0f};
    for (int i = 0; i < 3; ++i) {
        outside += std::abs(point[i]) > halfExtents[i] ? 1 : 0;
        corner[i] = point[i] < 0.0f ? -halfExtents[i] : halfExtents[i];
    }
    // Over a flat face the grown box is exact, so its distance and normal stand.
    if (outside <= 1) return grown;
    // Near an edge or a corner: the edges meeting at the nearest corner, each a capsule.
    std::optional<ShapeRayHit> best;
    for (int i = 0; i < 3; ++i) {
        // Outside on two axes, only the edge along the third is near. Outside on all three, each
        // edge at the corner is tried.
        if (outside == 2 && std::abs(point[i]) > halfExtents[i]) continue;
        glm::vec3 other = corner;
        other[i] = -corner[i];
        if (auto hit = SweepSegment(corner, other, radius, origin, direction))
            if (!best || hit->distance < best->distance) best = hit;
    }
    return best;
}

}  // namespace

// The sign of the scale is dropped, as mirroring does not change a size. A sphere cannot stretch,
// so it takes the largest factor. A capsule along y with radius 0.5, height 2 and scale (1, 2, 3)
// gets radius 0.5 * 3 = 1.5 and half segment 2 * 2 * 0.5 - 1.5 = 0.5.
ShapeExtent ScaledExtent(const ColliderDef& def, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    ShapeExtent extent;
    extent.type = def.shape;
    switch (def.shape) {
        case ShapeType::Box:
            extent.halfExtents = def.size * s * 0.5f;
            break;
        case ShapeType::Sphere:
            extent.radius = def.radius * std::max({s.x, s.y, s.z});
            break;
        case ShapeType::Capsule: {
            const int axis = static_cast<int>(def.capsuleAxis);
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            extent.axis = axis;
            extent.radius = def.radius * across;
            // A capsule never gets shorter than its own two caps.
            extent.halfSegment = std::max(0.0f, def.height * s[axis] * 0.5f - extent.radius);
            break;
        }
    }
    return extent;
}

// Unlike the extent, the offset keeps the scale's sign, so a mirrored owner has its shape on the
// other side.
glm::vec3 ScaledCenter(const ColliderDef& def, const glm::vec3& scale) {
    return def.center * scale;
}

std::optional<ShapeRayHit> IntersectRay(const ShapeExtent& shape, const ShapeFrame& frame,
                                        const glm::vec3& origin, const glm::vec3& direction,
                                        float maxDistance) {
    // The transpose undoes the basis only while that is a pure rotation. Scale in it would also
    // distort distances, which are returned without conversion.
    const glm::mat3 toLocal = glm::transpose(frame.basis);
    const glm::vec3 localOrigin = toLocal * (origin - frame.origin);
    const glm::vec3 localDirection = toLocal * direction;
    std::optional<ShapeRayHit> hit;
    switch (shape.type) {
        case ShapeType::Box:
            hit = RayBox(shape.halfExtents, localOrigin, localDirection);
            break;
        case ShapeType::Sphere:
            if (auto t = RaySphereDistance(glm::vec3{0.0f}, shape.radius, localOrigin, localDirection)) {
                hit = ShapeRayHit{*t, (localOrigin + localDirection * *t) / shape.radius};
            }
            break;
        case ShapeType::Capsule:
            hit = RayCapsule(shape, localOrigin, localDirection);
            break;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    hit->normal = frame.basis * hit->normal;
    return hit;
}

// Finds the point of the box, or of the sphere's or capsule's core, nearest to the centre and
// compares the gap with the combined radii. A centre inside a box is its own nearest point, so the
// gap is zero and it overlaps.
bool OverlapsSphere(const ShapeExtent& shape, const ShapeFrame& frame, const glm::vec3& center,
                    float radius) {
    const glm::vec3 local = glm::transpose(frame.basis) * (center - frame.origin);
    glm::vec3 closest{0.0f};
    float reach = radius;
    switch (shape.type) {
        case ShapeType::Box:
            closest = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
            break;
        case ShapeType::Sphere:
            reach += shape.radius;
            break;
        case ShapeType::Capsule: {
            glm::vec3 axis{0.0f};
            axis[shape.axis] = shape.halfSegment;
            closest = ClosestOnSegment(-axis, axis, local);
            reach += shape.radius;
            break;
        }
    }
    const glm::vec3 gap = local - closest;
    return glm::dot(gap, gap) <= reach * reach;
}

}  // namespace engine

namespace engine {

std::optional<ShapeRayHit> SweepSphere(const ShapeExtent& shape, const ShapeFrame& frame,
                                       const glm::vec3& origin, const glm::vec3& direction, float radius,
                                       float maxDistance) {
    // Already touching where it starts: it meets the shape there, whichever way it moves.
    if (OverlapsSphere(shape, frame, origin, radius)) return ShapeRayHit{0.0f, -direction};
    const glm::mat3 toLocal = glm::transpose(frame.basis);
    const glm::vec3 localOrigin = toLocal * (origin - frame.origin);
    const glm::vec3 localDirection = toLocal * direction;
    std::optional<ShapeRayHit> hit;
    switch (shape.type) {
        case ShapeType::Box:
            hit = SweepBox(shape.halfExtents, radius, localOrigin, localDirection);
            break;
        case ShapeType::Sphere: {
            // Two spheres touch when their centres are the sum of the radii apart, so the moving
            // one can shrink to a point.
            const float reach = shape.radius + radius;
            if (auto t = RaySphereDistance(glm::vec3{0.0f}, reach, localOrigin, localDirection))
                hit = ShapeRayHit{*t, (localOrigin + localDirection * *t) / reach};
            break;
        }
        case ShapeType::Capsule: {
            glm::vec3 axis{0.0f};
            axis[shape.axis] = shape.halfSegment;
            // The thicker capsule keeps the same segment; only its radius grows.
            hit = SweepSegment(-axis, axis, shape.radius + radius, localOrigin, localDirection);
            break;
        }
    }
    // A contact exactly at maxDistance still counts.
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    hit->normal = frame.basis * hit->normal;
    return hit;
}

}  // namespace engine

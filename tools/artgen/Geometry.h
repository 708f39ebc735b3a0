/*
 * Provides value types for 2D drawing: a point that doubles as a vector, and an affine transform
 * held in six numbers. Angles are passed in degrees and turned into radians just before the
 * trigonometry, and transforms are chained with then().
 */
#pragma once

#include <cmath>
#include <numbers>

namespace artgen {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
inline float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Counter-clockwise rotation in a y-up frame.
inline Vec2 rotated(Vec2 p, float degrees) {
    const float c = std::cos(radians(degrees));
    const float s = std::sin(radians(degrees));
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// x' = a·x + c·y + e, y' = b·x + d·y + f
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, e = 0.0f, f = 0.0f;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    // The transform that applies `inner` first, then this one.
    Affine then(const Affine& inner) const {
        // translation(5, 0).then(scaling(2, 2)) takes x = 1 to 2 and then to 7; the other way
        // round it would give 12.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }

    Affine inverse() const {
        // The determinant must not be zero, so a transform that scales an axis by 0 has no
        // inverse.
        const float det = a * d - b * c;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is carried through the inverted axes: for x' = 2x + 6 the new e is -(0.5 * 6)
        // = -3, which takes 6 back to 0.
        return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
    }

    // Length that a unit distance gets under this transform (uniform scales only).
    float scaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(float degrees) {
        const float co = std::cos(radians(degrees));
        const float si = std::sin(radians(degrees));
        // The sine signs match apply(), so the x axis (1, 0) turned by 90 degrees becomes (0, 1),
        // as in rotated().
        return {co, si, -si, co, 0, 0};
    }
};

}  // namespace artgen

/*
 * Implements colour parsing, rotations, vector and angle helpers, and the building of transform
 * matrices. Rotations are composed from AngleAxis and read back through a matrix, so Euler and
 * EulerAngles must keep the same axis order. Degenerate input such as zero-length vectors is
 * mostly caught by small thresholds that return a neutral value before a division.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return White();
    const size_t length = std::strlen(hex + 1);
    if (length != 6 && length != 8) return White();
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(hex[1 + 2 * i]);
        const int low = HexDigit(hex[2 + 2 * i]);
        if (high < 0 || low < 0) return White();
        // Two hex digits make one channel: in "#FF8000" the green pair "80" is 8 * 16 + 0 = 128,
        // or about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// t is not clamped here, unlike in math::Lerp, so values outside 0 to 1 extrapolate.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Quaternion Identity() {
    // The constructor takes w first, then x, y, z.
    return Quaternion(1, 0, 0, 0);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < kEpsilon) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion Euler(float x, float y, float z) {
    // Applied to a vector: Z first, then X, then Y.
    return AngleAxis(y, Up()) * AngleAxis(x, Right()) * AngleAxis(z, Forward());
}

Vector3 EulerAngles(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    // Rotation matrix columns for R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; with R = Ry Rx Rz: R[1][2] (row 1, col 2) = -sin(x).
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) > 0.9999f) {
        // Gimbal lock: fold all roll into yaw.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z set to 0 the first matrix column is (cos y, 0, -sin y), which is enough to
        // recover the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    auto wrap = [](float radians) {
        float d = std::fmod(glm::degrees(radians), 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle such as -0.00001 would wrap to just under 360; it is snapped to 0
        // instead.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < kEpsilon) return Identity();
    const Vector3 f = glm::normalize(forward);
    // Up cross forward gives right in this convention: +y cross +z is +x.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < kEpsilon) {
        // Looking straight along up: pick any perpendicular right axis.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Right() : Forward(), f);
    }
    r = glm::normalize(r);
    // Recomputed from the other two axes, so the basis stays orthogonal even when the given up is
    // tilted towards forward.
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The cap at 1
    // keeps rounding from pushing acos out of its domain.
    const float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Differences below
    // roughly 0.16 degrees read as 0.
    return dot > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(dot) * 2.0f);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning the target avoids a division by zero and lands exactly on it once the rest is too
    // small to measure.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Vector3& a, const Vector3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Turning from +z to +x about +y gives +90, and the reverse gives -90. A zero dot product
    // counts as positive.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero check matters when maxDistance is negative, as the first test then fails and the
    // division would be by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    // Floor rounds down for negatives too, so Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // absorbs rounding at the ends.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference of -340 repeats to 20; from 10 to 350 it is 340, which
    // becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. Reversed ends work: for a = 10, b = 0, v = 4 the result is
    // -6 / -10 = 0.6.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length < kEpsilon ? Vector3(0) : v / length;
}
Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    // Matrices are stored by column, so scaling the first three columns applies scale before
    // rotation. The fourth column then adds the position last.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

}  // namespace math
}  // namespace engine

#pragma once
// Vector and rotation helpers with the game's angle conventions: degrees everywhere,
// Euler angles applied Z, then X, then Y, a positive yaw turns +z towards +x (clockwise
// seen from above), and Euler angles read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; anything else reads as white.
    static Color FromHex(const char* hex);
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

namespace math {

constexpr float kEpsilon = 1e-5f;

inline Vector3 Up() {
    return {0, 1, 0};
}
inline Vector3 Forward() {
    return {0, 0, 1};
}
inline Vector3 Right() {
    return {1, 0, 0};
}

Quaternion Identity();
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) {
    return Euler(e.x, e.y, e.z);
}
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Reads back the Z-X-Y decomposition with each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// Rotation whose forward (+z) points along `forward` with `up` as near world up as possible;
// a zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up());
// Turns `from` towards `to` by at most maxDegrees; never overshoots.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
// Angle in degrees between two directions, in [0, 180]; 0 when either is (near) zero.
float Angle(const Vector3& a, const Vector3& b);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float Repeat(float t, float length);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
float Lerp(float a, float b, float t);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Normalized(const Vector3& v);
float Magnitude(const Vector3& v);
Vector3 Horizontal(const Vector3& v);
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace math
}  // namespace engine

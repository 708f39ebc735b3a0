#pragma once
// Plain data of the physics world: handles, definitions with defaults, query hits and step events.
// Nothing here knows Bullet, so game code and the component layer can include it freely.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline constexpr int kLayerCount = 32;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

// Handles stay cheap to copy and safe to keep across frames: a destroyed object's slot gets a new
// generation, so an old handle reads as invalid instead of reaching whatever reuses the slot.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 only in the null handle
    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ColliderId&, const ColliderId&) = default;
};

struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool IsNull() const { return generation == 0; }
    friend bool operator==(const BodyId&, const BodyId&) = default;
};

enum class ShapeType { Box, Sphere, Capsule };
enum class Axis { X = 0, Y = 1, Z = 2 };

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct ColliderDef {
    ShapeType shape = ShapeType::Box;
    glm::vec3 size{1.0f};  // box edge lengths
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule, end to end including the caps
    Axis capsuleAxis = Axis::Y;
    glm::vec3 center{0.0f};  // offset of the shape in its owner's frame, scaled with it
    bool isTrigger = false;
    int layer = 0;
    float friction = 0.6f;
    float restitution = 0.0f;
    std::uint64_t userData = 0;  // returned in hits and events; the component layer finds its component by it
    BodyId body;                 // null: a static collider placed by position and rotation below
    glm::vec3 position{0.0f};    // static colliders only; a body's collider follows the body
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{
        1.0f};  // owner's scale: box per axis, sphere by the largest, capsule radius across the axis
    bool enabled = true;
};

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 linearVelocity{0.0f};
    float mass = 1.0f;
    bool freezeRotation = false;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool useGravity = false;  // the game is seen from above; nothing falls
    // Swept tests for small fast bodies (bullets) so that they never pass through a thin wall in one step.
    bool continuousCollision = false;
};

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    ColliderId collider;
    BodyId body;  // null for a static collider
    std::uint64_t userData = 0;
};

enum class PhysicsEventKind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    ContactEnter,
    ContactStay,
    ContactExit
};

// One touching pair after a step. The order of a and b is stable for the life of the pair;
// normal points from b towards a. Exit events carry the last point and normal seen.
struct PhysicsEvent {
    PhysicsEventKind kind = PhysicsEventKind::TriggerEnter;
    ColliderId a;
    ColliderId b;
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

}  // namespace engine

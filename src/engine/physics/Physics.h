#pragma once
// Game-side physics queries and settings on the current scene, with named layers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class Rigidbody;

struct PhysicsHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics {
  public:
    static constexpr float kInfinity = 1e30f;
    static bool Raycast(const Vector3& origin, const Vector3& direction, PhysicsHit& hit,
                        float maxDistance = kInfinity, LayerMask mask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        LayerMask mask = kAllLayers, bool hitTriggers = true);
    static std::vector<PhysicsHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                              bool hitTriggers = true);
    // Rays from one point, as a vision cone casts its fan: for each direction, how far it goes
    // before a collider on the mask stops it (maxDistance when none does), as Raycast would say
    // one by one, in a fraction of the time.
    static void RaycastFan(const Vector3& origin, const std::vector<Vector3>& directions, float maxDistance,
                           LayerMask mask, bool hitTriggers, std::vector<float>& distances);
    // A sphere of `radius` swept along direction: the first collider it would touch; hit.distance
    // is how far its centre gets, hit.point where it touches.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, PhysicsHit& hit,
                           float maxDistance = kInfinity, LayerMask mask = kAllLayers, bool hitTriggers = true);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                LayerMask mask = kAllLayers, bool hitTriggers = true);
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // The layers whose colliders meet colliders of `layer`.
    static LayerMask GetLayerCollisionMask(int layer);
    // Changes whenever something on the layers of the mask appears, goes or moves; see
    // PhysicsWorld::LayerChanges.
    static std::uint64_t LayerChanges(LayerMask mask);
};

// The 32 layers by name ("Default" is layer 0); the game names the ones it uses at start.
class Layers {
  public:
    static void SetName(int layer, std::string name);
    static const std::string& LayerToName(int layer);
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

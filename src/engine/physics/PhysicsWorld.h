#pragma once
// The physics world on Bullet: static colliders, kinematic and dynamic bodies, 32 layers with a
// collision matrix, ray and sphere queries, and trigger and contact events derived after each step.
// It knows nothing of game objects; the component layer keeps the handles and the userData.
//
// Rules worth knowing before wrapping it:
// - One collider per body. A body takes part in the simulation only while its collider is enabled.
// - Pairs: a trigger pairs with any collider on a kinematic or dynamic body; two solid colliders
//   interact only when at least one is on a dynamic body. Static-static, kinematic-static and
//   kinematic-kinematic solid pairs never report. The layer matrix and IgnoreCollision apply to both.
// - Events of a step reflect that step's collision detection. A pair stops with an exit event when it
//   no longer touches (moved apart, ignored, layers no longer collide). A pair whose collider is
//   disabled or destroyed just disappears: no exit is reported for it.
// - Queries see every pose set since the last step. A ray that starts inside a collider does not hit it.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId CreateBody(const BodyDef& def);
    // The body's collider stays, as a static collider where the body left it.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    BodyType GetBodyType(BodyId body) const;
    // Kinematic bodies are moved this way each step (they push dynamic bodies on the way);
    // dynamic and static bodies are placed there at once.
    void SetBodyPose(BodyId body, const glm::vec3& position, const glm::quat& rotation);
    Pose GetBodyPose(BodyId body) const;
    void SetLinearVelocity(BodyId body, const glm::vec3& velocity);  // dynamic bodies
    glm::vec3 GetLinearVelocity(BodyId body) const;
    void SetFreezeRotation(BodyId body, bool freeze);
    BodyId GetColliderBody(ColliderId collider) const;

    ColliderId CreateCollider(const ColliderDef& def);
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    // A disabled collider leaves the world but keeps its handle and settings.
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    // Moves a collider onto a body (replacing nothing: the body must have no collider) or, with a
    // null body, off its body to stand as a static collider where it is.
    void SetColliderBody(ColliderId collider, BodyId body);
    // Static colliders only; a body's collider moves with its body.
    void SetColliderPose(ColliderId collider, const glm::vec3& position, const glm::quat& rotation);
    // The owner's pose (the body's for a body's collider), without the collider's centre offset.
    Pose GetColliderPose(ColliderId collider) const;
    void SetColliderScale(ColliderId collider, const glm::vec3& scale);
    void SetColliderLayer(ColliderId collider, int layer);
    int GetColliderLayer(ColliderId collider) const;
    bool IsTrigger(ColliderId collider) const;
    std::uint64_t GetColliderUserData(ColliderId collider) const;

    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    // No events and no response between the two while ignored.
    void IgnoreCollision(ColliderId a, ColliderId b, bool ignore = true);
    bool IsCollisionIgnored(ColliderId a, ColliderId b) const;
    // Applies to bodies made with useGravity.
    void SetGravity(const glm::vec3& gravity);

    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    // Closest hit along the ray on the layers of layerMask; direction need not be unit length.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited, LayerMask layerMask = kAllLayers,
                                      bool hitTriggers = true) const;
    // Every collider the ray crosses, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kUnlimited, LayerMask layerMask = kAllLayers,
                                       bool hitTriggers = true) const;
    // The closest hit of each ray from origin along directions[i], as Raycast gives it one by
    // one, into hits[i]: the colliders near origin are found once and each only tried on the
    // rays whose bearing crosses it.
    void RaycastFan(const glm::vec3& origin, const std::vector<glm::vec3>& directions, float maxDistance,
                    LayerMask layerMask, bool hitTriggers, std::vector<std::optional<RaycastHit>>& hits) const;
    // Closest first contact of a sphere swept from origin along direction: the distance is how far
    // its centre travels, the point where it touches. A sphere that already touches a collider
    // where it starts meets it at distance 0.
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, LayerMask layerMask = kAllLayers,
                                         bool hitTriggers = true) const;
    std::vector<ColliderId> OverlapSphere(const glm::vec3& center, float radius,
                                          LayerMask layerMask = kAllLayers, bool hitTriggers = true) const;

    // Grows whenever a collider on one of the layers appears, goes, moves or changes shape (bodies
    // count as moving every step): a query answer on those layers stays good while it is unchanged.
    std::uint64_t LayerChanges(LayerMask layerMask) const;

    // One simulation step of exactly dt seconds, then this step's events.
    void Step(float dt);
    // Valid until the next Step. A handler may destroy colliders; later events keep their userData.
    const std::vector<PhysicsEvent>& Events() const;

    void DrawDebug(PhysicsDebugDraw& draw) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

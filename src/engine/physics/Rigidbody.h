#pragma once
// A physics body for the colliders on the same object. Dynamic bodies are moved by the
// simulation (and by their velocity); kinematic bodies follow their transform each step and push
// dynamic bodies on their way. Gravity is off: the game is seen from above. Like colliders,
// the body is made at the next physics step or query, so its fields may be set after adding it.
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

class Rigidbody : public ComponentOf<Rigidbody> {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    float mass = 1.0f;
    bool freezeRotation = true;
    bool useGravity = false;
    // Fast small bodies (bullets) need swept tests so they never pass through thin walls.
    bool continuousCollision = false;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 position() const;
    BodyId id() const { return id_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

  private:
    friend class PhysicsSystem;
    friend class Collider;
    void Create(PhysicsSystem& system);
    void Release(PhysicsSystem& system);
    BodyDef Settings() const;
    bool SettingsChanged() const;

    bool isKinematic_ = false;
    BodyId id_{};
    BodyDef built_{};
    bool wanted_ = false;
    Vector3 pendingVelocity_{0.0f};
    Vector3 lastPosition_{0.0f};
    Quaternion lastRotation_{1, 0, 0, 0};
};

}  // namespace engine

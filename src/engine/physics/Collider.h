#pragma once
// Collider components: a box, sphere or capsule on an object, solid or a trigger, on the
// object's layer. Without a Rigidbody on the same object a collider is static: it follows its
// transform only when that moves (level pieces never do, so they cost nothing per step).
// The world's shape is made at the next physics step or query after the collider is enabled,
// so fields set right after AddComponent or Instantiate count; a later change of shape, size,
// centre or trigger flag rebuilds it at the next step.
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
class PhysicsSystem;

class Collider : public Component {
  public:
    Collider() = default;
    // A copy is a new collider in the world; it never shares the original's handle.
    Collider(const Collider& other);

    bool isTrigger = false;
    Vector3 center{0.0f};

    Rigidbody* attachedRigidbody() const;
    ColliderId id() const { return id_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }
    virtual void Describe(ColliderDef& def) const = 0;

  private:
    friend class PhysicsSystem;
    friend class Rigidbody;
    void Create(PhysicsSystem& system);
    void Release(PhysicsSystem& system);
    ColliderDef Shape() const;
    static bool SameShape(const ColliderDef& a, const ColliderDef& b);

    ColliderId id_{};
    ColliderDef built_{};
    std::uint64_t key_ = 0;
    Vector3 lastPosition_{0.0f};
    Quaternion lastRotation_{1, 0, 0, 0};
    Vector3 lastScale_{1.0f};
    int lastLayer_ = 0;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    Vector3 size{1.0f};

  protected:
    void Describe(ColliderDef& def) const override;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
  public:
    float radius = 0.5f;

  protected:
    void Describe(ColliderDef& def) const override;
};

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

  protected:
    void Describe(ColliderDef& def) const override;
};

// What a contact reports to the components of each side.
struct Collision {
    Collider* collider = nullptr;  // the other side
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // pointing towards the receiver
};

}  // namespace engine

/*
 * Ties collider components to shapes in the physics world. Enabling only registers the component
 * for a key; Create later builds the shape from the current fields and transform, with that key as
 * its user data. Release undoes both steps.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Handle and key keep their defaults, so the copy registers for itself when enabled.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

void Collider::OnEnable() {
    if (key_ == 0) key_ = PhysicsSystem::Of(*scene()).Register(*this);
}

void Collider::OnDisable() {
    Release(PhysicsSystem::Of(*scene()));
}

void Collider::OnDestroy() {
    if (scene()) Release(PhysicsSystem::Of(*scene()));
}

ColliderDef Collider::Shape() const {
    ColliderDef def;
    Describe(def);
    def.center = center;
    def.isTrigger = isTrigger;
    return def;
}

// Fields a shape doesn't use hold their defaults on both sides, so comparing every one is
// harmless. Layer, pose and scale are left out.
bool Collider::SameShape(const ColliderDef& a, const ColliderDef& b) {
    return a.shape == b.shape && a.size == b.size && a.radius == b.radius && a.height == b.height &&
           a.capsuleAxis == b.capsuleAxis && a.center == b.center && a.isTrigger == b.isTrigger;
}

void Collider::Create(PhysicsSystem& system) {
    if (!id_.IsNull()) return;
    ColliderDef def = Shape();
    def.layer = gameObject()->layer;
    def.position = transform()->position();
    def.rotation = transform()->rotation();
    def.scale = transform()->lossyScale();
    def.userData = key_;
    Rigidbody* body = attachedRigidbody();
    // A body without a world handle can't be joined yet; the definition then keeps its default
    // body.
    if (body && !body->id_.IsNull()) def.body = body->id_;
    id_ = system.world().CreateCollider(def);
    built_ = def;
    lastPosition_ = def.position;
    lastRotation_ = def.rotation;
    lastScale_ = def.scale;
    lastLayer_ = def.layer;
}

void Collider::Release(PhysicsSystem& system) {
    if (!id_.IsNull()) system.world().DestroyCollider(id_);
    // Clearing handle and key makes a second Release, as when destruction follows disabling, do
    // nothing.
    id_ = {};
    if (key_ != 0) system.Unregister(key_);
    key_ = 0;
}

void BoxCollider::Describe(ColliderDef& def) const {
    def.shape = ShapeType::Box;
    def.size = size;
}

void SphereCollider::Describe(ColliderDef& def) const {
    def.shape = ShapeType::Sphere;
    def.radius = radius;
}

void CapsuleCollider::Describe(ColliderDef& def) const {
    def.shape = ShapeType::Capsule;
    def.radius = radius;
    def.height = height;
    // Out-of-range directions are clamped: 7 becomes 2, the z axis.
    def.capsuleAxis = static_cast<Axis>(std::clamp(direction, 0, 2));
}

}  // namespace engine

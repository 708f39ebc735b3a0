/*
 * Ties a component's settings to a body in the physics world that may come and go. Enabling
 * registers the component with its scene's PhysicsSystem and builds nothing itself; Create later
 * makes the body from the current fields and transform, and Release destroys it on disable or
 * destroy. The velocity outlives the body: Release saves it in pendingVelocity_, and Create gives
 * it to the next dynamic body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// id_, built_ and wanted_ keep their defaults, so the copy starts without a body. With a shared
// id, releasing one component would destroy the other's body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentOf<Rigidbody>(other),
      mass(other.mass),
      freezeRotation(other.freezeRotation),
      useGravity(other.useGravity),
      continuousCollision(other.continuousCollision),
      isKinematic_(other.isKinematic_),
      pendingVelocity_(other.pendingVelocity_) {}

void Rigidbody::OnEnable() {
    wanted_ = true;
    PhysicsSystem::Of(*scene()).RegisterBody(*this);
}

void Rigidbody::OnDisable() {
    wanted_ = false;
    PhysicsSystem& system = PhysicsSystem::Of(*scene());
    Release(system);
    system.UnregisterBody(*this);
}

void Rigidbody::OnDestroy() {
    if (!scene()) return;
    PhysicsSystem& system = PhysicsSystem::Of(*scene());
    Release(system);
    system.UnregisterBody(*this);
}

BodyDef Rigidbody::Settings() const {
    BodyDef def;
    def.type = isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic;
    def.mass = mass;
    def.freezeRotation = freezeRotation;
    def.useGravity = useGravity;
    def.continuousCollision = continuousCollision;
    return def;
}

// built_ also holds the position, rotation and velocity, but they are left out here, so movement
// alone does not count as a changed setting.
bool Rigidbody::SettingsChanged() const {
    const BodyDef now = Settings();
    return now.type != built_.type || now.mass != built_.mass ||
           now.freezeRotation != built_.freezeRotation || now.useGravity != built_.useGravity ||
           now.continuousCollision != built_.continuousCollision;
}

void Rigidbody::Create(PhysicsSystem& system) {
    if (!id_.IsNull()) return;
    BodyDef def = Settings();
    def.position = transform()->position();
    def.rotation = transform()->rotation();
    def.linearVelocity = isKinematic_ ? Vector3(0.0f) : pendingVelocity_;
    id_ = system.world().CreateBody(def);
    built_ = def;
    lastPosition_ = def.position;
    lastRotation_ = def.rotation;
    // Colliders made before the body move onto it.
    for (Collider* collider : gameObject()->GetComponents<Collider>())
        if (!collider->id_.IsNull()) system.world().SetColliderBody(collider->id_, id_);
}

void Rigidbody::Release(PhysicsSystem& system) {
    if (id_.IsNull()) return;
    // Read before DestroyBody, while the id still names a body.
    pendingVelocity_ = system.world().GetLinearVelocity(id_);
    // The colliders stay behind as static ones until a body is made again.
    system.world().DestroyBody(id_);
    // A null id makes velocity() answer from pendingVelocity_ and lets Create build again.
    id_ = {};
}

// Changes the flag alone: an existing body keeps its type, and SettingsChanged reports the
// difference.
void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
}

Vector3 Rigidbody::velocity() const {
    if (id_.IsNull() || !scene()) return pendingVelocity_;
    return PhysicsSystem::Of(*scene()).world().GetLinearVelocity(id_);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    pendingVelocity_ = v;
    if (!id_.IsNull() && scene()) PhysicsSystem::Of(*scene()).world().SetLinearVelocity(id_, v);
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

}  // namespace engine

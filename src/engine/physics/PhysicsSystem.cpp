/*
 * Ties the components of a scene to its physics world. Registering only records a component under
 * a key or in a list and raises a pending flag; Flush later makes the world's objects, bodies
 * before colliders. A step pushes changed transforms into the world, advances it, copies dynamic
 * poses back, and then hands the events to the components on both sides. The last pose, scale and
 * layer kept on the components say what the world already knows, so only differences are sent.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
bool SamePose(const Vector3& p1, const Quaternion& r1, const Vector3& p2, const Quaternion& r2) {
    return p1 == p2 && r1 == r2;
}
}  // namespace

PhysicsSystem* PhysicsSystem::Current() {
    Scene* scene = Scene::Current();
    return scene ? &Of(*scene) : nullptr;
}

// Keys count up from 1 and are not reused, so 0, which the world returns as user data for a dead
// handle, finds no collider.
std::uint64_t PhysicsSystem::Register(Collider& collider) {
    pending_ = true;
    const std::uint64_t key = nextKey_++;
    colliders_[key] = Ref<Collider>(&collider);
    return key;
}

void PhysicsSystem::Unregister(std::uint64_t key) {
    colliders_.erase(key);
}

void PhysicsSystem::RegisterBody(Rigidbody& body) {
    pending_ = true;
    // A body registered twice is listed once, but the pending flag is raised either way.
    if (std::none_of(bodies_.begin(), bodies_.end(),
                     [&](const Ref<Rigidbody>& r) { return r.Get() == &body; }))
        bodies_.emplace_back(&body);
}

void PhysicsSystem::Flush() {
    // Bodies first, so colliders made now land on them.
    for (const auto& ref : bodies_) {
        Rigidbody* body = ref.Get();
        if (!body || !body->wanted_) continue;
        if (!body->id_.IsNull() && body->SettingsChanged()) body->Release(*this);
        // The handle is tested again after Release, so a body whose handle was cleared there is
        // rebuilt with its new settings in the same pass.
        if (body->id_.IsNull()) body->Create(*this);
    }
    for (auto& [key, ref] : colliders_) {
        Collider* collider = ref.Get();
        if (!collider) continue;
        if (!collider->id_.IsNull() && !Collider::SameShape(collider->Shape(), collider->built_)) {
            world_.DestroyCollider(collider->id_);
            // Without clearing the handle, the test below would skip Create and leave the
            // component holding a destroyed collider.
            collider->id_ = {};
        }
        if (collider->id_.IsNull()) collider->Create(*this);
    }
    pending_ = false;
}

void PhysicsSystem::UnregisterBody(Rigidbody& body) {
    // Entries whose component is already gone are swept out along the way.
    std::erase_if(bodies_, [&](const Ref<Rigidbody>& ref) { return !ref || ref.Get() == &body; });
}

Collider* PhysicsSystem::ColliderOf(std::uint64_t key) const {
    auto it = colliders_.find(key);
    return it == colliders_.end() ? nullptr : it->second.Get();
}

Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
    return world_.IsValid(id) ? ColliderOf(world_.GetColliderUserData(id)) : nullptr;
}

// Compares index and generation, so a handle to a destroyed body does not match a newer body in
// the same slot.
Rigidbody* PhysicsSystem::BodyOf(BodyId id) const {
    for (const auto& ref : bodies_)
        if (Rigidbody* body = ref.Get(); body && body->id_ == id) return body;
    return nullptr;
}

void PhysicsSystem::SyncTransforms() {
    Flush();
    for (auto& [key, ref] : colliders_) {
        Collider* collider = ref.Get();
        if (!collider || collider->id_.IsNull()) continue;
        const Transform* t = collider->transform();
        // Layer and scale come before the body check because they also apply to colliders that sit
        // on a body.
        if (collider->gameObject()->layer != collider->lastLayer_) {
            collider->lastLayer_ = collider->gameObject()->layer;
            world_.SetColliderLayer(collider->id_, collider->lastLayer_);
        }
        const Vector3 scale = t->lossyScale();
        if (scale != collider->lastScale_) {
            collider->lastScale_ = scale;
            world_.SetColliderScale(collider->id_, scale);
        }
        // A collider on a body gets its pose from that body; SetColliderPose would refuse it with
        // a warning.
        if (!world_.GetColliderBody(collider->id_).IsNull()) continue;
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if (SamePose(position, rotation, collider->lastPosition_, collider->lastRotation_)) continue;
        collider->lastPosition_ = position;
        collider->lastRotation_ = rotation;
        world_.SetColliderPose(collider->id_, position, rotation);
    }
    for (const auto& ref : bodies_) {
        Rigidbody* body = ref.Get();
        if (!body || body->id_.IsNull()) continue;
        const Vector3 position = body->transform()->position();
        const Quaternion rotation = body->transform()->rotation();
        // Kinematic bodies follow their transform; a dynamic body whose transform was set by
        // game code is placed there.
        if (SamePose(position, rotation, body->lastPosition_, body->lastRotation_)) continue;
        body->lastPosition_ = position;
        body->lastRotation_ = rotation;
        world_.SetBodyPose(body->id_, position, rotation);
    }
}

void PhysicsSystem::PhysicsStep(float dt) {
    SyncTransforms();
    world_.Step(dt);
    for (const auto& ref : bodies_) {
        Rigidbody* body = ref.Get();
        if (!body || body->id_.IsNull() || body->isKinematic()) continue;
        const Pose pose = world_.GetBodyPose(body->id_);
        body->transform()->SetPositionAndRotation(pose.position, pose.rotation);
        // Read back from the transform instead of copied from pose, so that any rounding in the
        // transform does not look like a move by game code at the next sync.
        body->lastPosition_ = body->transform()->position();
        body->lastRotation_ = body->transform()->rotation();
    }
    // Copied: handlers may destroy colliders and so touch the world.
    const std::vector<PhysicsEvent> events = world_.Events();
    // Runs after the whole write-back, so handlers see the poses of this step on both objects.
    for (const PhysicsEvent& event : events)
        Deliver(event);
}

void PhysicsSystem::Deliver(const PhysicsEvent& event) {
    Collider* a = ColliderOf(event.userDataA);
    Collider* b = ColliderOf(event.userDataB);
    if (!a || !b) return;
    // Handlers may destroy either collider, so the references are tested before each call and
    // again before the second side is told.
    const Ref<Collider> refA(a), refB(b);
    auto send = [&](Collider* receiver, Collider* other, const Vector3& normal) {
        std::vector<Component*> targets;
        for (const auto& c : receiver->gameObject()->components())
            targets.push_back(c.get());
        Collision collision{other, other->gameObject(), other->attachedRigidbody(), event.point, normal};
        for (Component* c : targets) {
            if (!refA || !refB) return;  // a handler removed one side
            switch (event.kind) {
                case PhysicsEventKind::TriggerEnter:
                    c->OnTriggerEnter(other);
                    break;
                case PhysicsEventKind::TriggerStay:
                    c->OnTriggerStay(other);
                    break;
                case PhysicsEventKind::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case PhysicsEventKind::ContactEnter:
                    c->OnCollisionEnter(collision);
                    break;
                case PhysicsEventKind::ContactStay:
                    c->OnCollisionStay(collision);
                    break;
                case PhysicsEventKind::ContactExit:
                    c->OnCollisionExit(collision);
                    break;
            }
        }
    };
    // The normal points from b towards a. It is negated for b, so each receiver gets one pointing
    // at itself: a box on a floor gets (0, 1, 0) and the floor (0, -1, 0).
    send(a, b, event.normal);
    if (refA && refB) send(b, a, -event.normal);
}

}  // namespace engine

/*
 * Forwards queries and settings to the world of the current physics system and turns raw hits back
 * into components. Shape queries first flush pending work, so that colliders enabled since the
 * last step are found. Without a current system, queries report nothing and settings are dropped.
 * Layer names live apart from any scene, in one table shared by the whole program.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The shape's user data leads back to its collider component. The collider may come out null, so
// callers check it before they report a hit. A shape without a body gives a null rigidbody.
PhysicsHit ToHit(PhysicsSystem& system, const RaycastHit& raw) {
    PhysicsHit hit;
    hit.point = raw.point;
    hit.normal = raw.normal;
    hit.distance = raw.distance;
    hit.collider = system.ColliderOf(raw.userData);
    hit.rigidbody = raw.body.IsNull() ? nullptr : system.BodyOf(raw.body);
    return hit;
}

// Built on first use, so names can be set at any point during start-up. Layers without a name hold
// an empty string.
std::array<std::string, kLayerCount>& LayerNames() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

GameObject* PhysicsHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* PhysicsHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, PhysicsHit& hit, float maxDistance,
                      LayerMask mask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return false;
    system->FlushIfPending();
    auto raw = system->world().Raycast(origin, direction, maxDistance, mask, hitTriggers);
    if (!raw) return false;
    hit = ToHit(*system, *raw);
    // A shape with no component behind it counts as a miss, though hit has been overwritten by
    // then. Callers should go by the return value, not by the contents of hit.
    return hit.collider != nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                      bool hitTriggers) {
    PhysicsHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, mask, hitTriggers);
}

void Physics::RaycastFan(const Vector3& origin, const std::vector<Vector3>& directions, float maxDistance,
                         LayerMask mask, bool hitTriggers, std::vector<float>& distances) {
    // Every ray starts out as unobstructed, so the result has one entry per direction even when
    // there is no system to ask.
    distances.assign(directions.size(), maxDistance);
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return;
    system->FlushIfPending();
    // Kept between calls to spare an allocation per fan. All calls share it, so two must not run
    // at the same time.
    static std::vector<std::optional<RaycastHit>> raw;
    system->world().RaycastFan(origin, directions, maxDistance, mask, hitTriggers, raw);
    // Entry i belongs to direction i. A ray that hit nothing, or a shape without a component,
    // keeps maxDistance; with a limit of 10, a hit at 4 gives 4.
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] && system->ColliderOf(raw[i]->userData)) distances[i] = std::min(raw[i]->distance, maxDistance);
}

std::vector<PhysicsHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask mask, bool hitTriggers) {
    std::vector<PhysicsHit> hits;
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return hits;
    system->FlushIfPending();
    for (const RaycastHit& raw :
         system->world().RaycastAll(origin, direction, maxDistance, mask, hitTriggers)) {
        PhysicsHit hit = ToHit(*system, raw);
        // Hits without a component are left out, so every collider in the returned list is
        // non-null.
        if (hit.collider) hits.push_back(hit);
    }
    return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, PhysicsHit& hit,
                         float maxDistance, LayerMask mask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return false;
    system->FlushIfPending();
    auto raw = system->world().SphereCast(origin, radius, direction, maxDistance, mask, hitTriggers);
    if (!raw) return false;
    hit = ToHit(*system, *raw);
    return hit.collider != nullptr;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              bool hitTriggers) {
    std::vector<Collider*> found;
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return found;
    system->FlushIfPending();
    for (ColliderId id : system->world().OverlapSphere(center, radius, mask, hitTriggers))
        if (Collider* collider = system->ColliderOf(id)) found.push_back(collider);
    return found;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system || !a || !b) return;
    // The world knows colliders by handle, and one that was just enabled has none until the flush
    // creates its shape. A collider still without a handle afterwards, such as a disabled one, is
    // skipped, and the request is not kept for later.
    system->FlushIfPending();
    if (a->id().IsNull() || b->id().IsNull()) return;
    system->world().IgnoreCollision(a->id(), b->id(), ignore);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsSystem* system = PhysicsSystem::Current();
    // The world stores whether layers collide, the opposite of ignore, hence the negation.
    if (system) system->world().SetLayerCollision(layerA, layerB, !ignore);
}

LayerMask Physics::GetLayerCollisionMask(int layer) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return 0;
    // Built up by asking about each layer in turn, including the layer itself, which may collide
    // with its own kind.
    LayerMask mask = 0;
    for (int other = 0; other < kLayerCount; ++other)
        if (system->world().GetLayerCollision(layer, other)) mask |= LayerBit(other);
    return mask;
}

std::uint64_t Physics::LayerChanges(LayerMask mask) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return 0;
    // Flushing first lets colliders still waiting for their shape count in the number returned.
    system->FlushIfPending();
    return system->world().LayerChanges(mask);
}

void Layers::SetName(int layer, std::string name) {
    // A layer outside the table is ignored, so a bad index can't write past the array.
    if (layer >= 0 && layer < kLayerCount) LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::LayerToName(int layer) {
    // Static because the function returns a reference, which must outlive the call for an invalid
    // layer too.
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? LayerNames()[static_cast<size_t>(layer)] : none;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // If two layers share a name, the lower one wins.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (LayerNames()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Unknown names add nothing: one name on layer 3 and one unknown give only the bit of layer 3.
    // If no name is known the mask is 0.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= LayerBit(layer);
    return mask;
}

}  // namespace engine

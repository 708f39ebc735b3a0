#pragma once
// The scene's physics: one world. Each step it moves changed static colliders and kinematic
// bodies to their transforms, steps the world, writes dynamic bodies back to their transforms
// and delivers trigger and contact events to the components of both objects.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsSystem : public SceneSystem {
  public:
    int Order() const override { return 10; }
    void PhysicsStep(float dt) override;

    PhysicsWorld& world() { return world_; }
    Collider* ColliderOf(std::uint64_t key) const;
    Collider* ColliderOf(ColliderId id) const;
    Rigidbody* BodyOf(BodyId id) const;

    static PhysicsSystem& Of(Scene& scene) { return scene.GetOrAddSystem<PhysicsSystem>(); }
    static PhysicsSystem* Current();

    // Bookkeeping for the components.
    std::uint64_t Register(Collider& collider);
    void Unregister(std::uint64_t key);
    void RegisterBody(Rigidbody& body);
    void UnregisterBody(Rigidbody& body);
    // Makes the world's shapes and bodies for components enabled or changed since the last call.
    void Flush();
    void FlushIfPending() {
        if (pending_) Flush();
    }
    // Moves changed static colliders and all bodies to their transforms (Flush included).
    void SyncTransforms();

  private:
    void Deliver(const PhysicsEvent& event);

    PhysicsWorld world_;
    std::uint64_t nextKey_ = 1;
    std::unordered_map<std::uint64_t, Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    bool pending_ = false;
};

}  // namespace engine

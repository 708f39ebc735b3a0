#pragma once
// A pooled bullet: flies straight along its facing at 250 units/s, puffs smoke on its first
// contact, hides on a wall and hides by itself two seconds after it was fired. Characters
// take it off when it hits them (their attack drivers handle the contact).
//
// It is no body in the physics solver: each physics step it sweeps a small sphere over the
// step's path through the level's query grid and stops on the first solid it meets, which then
// hears of it as a contact, as from any body. Hundreds in flight cost a few grid cells each.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
struct PhysicsHit;
}

namespace game {

class PoolObject;

class BulletController : public engine::ComponentOf<BulletController> {
  public:
    static constexpr float kSpeed = 250.0f;
    static constexpr float kLifetime = 2.0f;
    // The bullet's size as it meets things.
    static constexpr float kRadius = 0.35f;

    float damage = 0.0f;
    engine::Ref<engine::GameObject> fog;  // smoke puff template
    engine::Ref<PoolObject> poolObject;
    float waitTimer = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> fogList;
    float offset = 1.0f;

    void Hide_Bullet();

    const engine::MethodTable* Methods() const override;
    // The bullet's own side of a contact: smoke on the first, gone on a wall.
    void OnCollisionStay(const engine::Collision& collision) override;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    // Moves the bullet over one step of dt seconds, up to the first solid on its way.
    void Fly(float dt);
    void Strike(const engine::PhysicsHit& hit);
    void Make_Fog();
};

}  // namespace game

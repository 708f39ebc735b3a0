#pragma once
// A pooled bullet: flies straight along its facing at 250 units/s, puffs smoke on its first
// contact, hides on a wall and hides by itself two seconds after it was fired. Characters
// take it off when it hits them (their attack drivers handle the contact).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PoolObject;

class BulletController : public engine::ComponentOf<BulletController> {
  public:
    static constexpr float kSpeed = 250.0f;
    static constexpr float kLifetime = 2.0f;

    float damage = 0.0f;
    engine::Ref<engine::GameObject> fog;  // smoke puff template
    engine::Ref<PoolObject> poolObject;
    float waitTimer = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> fogList;
    float offset = 1.0f;

    void Hide_Bullet();

    const engine::MethodTable* Methods() const override;
    void OnCollisionStay(const engine::Collision& collision) override;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void Make_Fog();
};

}  // namespace game

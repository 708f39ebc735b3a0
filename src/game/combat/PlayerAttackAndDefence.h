#pragma once
// The hero's trigger finger and its armour against bullets: fires at the gun's cadence while
// the hero controller holds a visible target, and takes the hits of enemy bullets.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class PlayerController;
class GunController;
class PlayerMovemetAnimControll;
class PoolManager;

class PlayerAttackAndDefence : public engine::ComponentOf<PlayerAttackAndDefence> {
  public:
    static constexpr int kPoolSize = 50;
    static constexpr float kSetUpDelay = 0.1f;

    float tempTime = 0.0f;
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::GameObject> gun;
    engine::Ref<GunController> gunController;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<PlayerMovemetAnimControll> playerMovemet;
    engine::Ref<PoolManager> poolManager;

    // Called every frame while the target is seen; fires when the interval has passed.
    void Attack(engine::Transform* target);
    // Damage per bullet for a gun damage and the hero's damage percent (a pellet gets a third).
    static float Bullet_Damage(float gunDamage, float damagePercent, bool shotGun);

    void OnCollisionEnter(const engine::Collision& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Routine Set_Up();
};

}  // namespace game

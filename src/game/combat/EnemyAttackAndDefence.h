#pragma once
// An enemy's trigger finger and its reaction to being shot: fires at its gun's base cadence
// while its perception attacks, offers itself to the hero as a target each time, and turns on
// whoever shot it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class Enemy;
class EnemyVision;
class EnemyMovementController;
class GunController;
class PoolManager;
class BulletController;

class EnemyAttackAndDefence : public engine::ComponentOf<EnemyAttackAndDefence> {
  public:
    static constexpr int kPoolSize = 100;
    static constexpr float kSetUpDelay = 0.1f;
    static constexpr float kHitReactionGap = 1.0f;

    float tempTime = 0.0f;
    engine::Ref<EnemyVision> enemyVision;
    engine::Ref<EnemyMovementController> enemyController;
    engine::Ref<GunController> gunController;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::GameObject> bullet;
    float accuracy = 0.0f;
    float fireRate = 0.95f;
    engine::Ref<PoolManager> poolManager;
    float changeStateTime = 0.0f;

    void Attack(engine::Transform* target);
    void Change_State_To_None(BulletController* bulletController);
    // Base value raised by a percent: the enemy's damage and accuracy from its tuning record.
    static float Raised(float base, float percent) { return base + base * percent / 100.0f; }

    void OnCollisionEnter(const engine::Collision& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Routine Set_Up();
};

}  // namespace game

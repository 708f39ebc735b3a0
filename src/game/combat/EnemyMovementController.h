#pragma once
// Tells an enemy's body animation what the enemy does: walking and running, raising the gun
// once it runs, the shot and the flinch of a hit (with the white flash).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Enemy;
class EnemyVision;
class HitEffect;

class EnemyMovementController : public engine::ComponentOf<EnemyMovementController> {
  public:
    engine::Ref<EnemyVision> enemyVision;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Animator> animator;
    bool aiming = false;
    std::vector<engine::Ref<HitEffect>> hitEffects;
    bool is_Play_Aim_Animation = true;
    bool is_Play_Impact_Animation = true;

    void Aim_Animation();
    void Shoot_Animation();
    void Damage_Animation();
    void Impact_Animation();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

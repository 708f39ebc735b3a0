/*
 * Feeds the enemy's Animator from its Enemy component: Update polls the speed and walking
 * parameters each frame, while aim, shot and flinch go out as one-off triggers.
 */
#include "game/combat/EnemyMovementController.h"

#include "game/combat/Enemy.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/HitEffect.h"
#include "game/core/GameManager.h"

namespace game {

void EnemyMovementController::Start() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    enemyVision = GetComponent<EnemyVision>();
    enemy = GetComponent<Enemy>();
    for (const auto& effect : hitEffects)
        if (effect) effect->Hit_Effect();
}

void EnemyMovementController::Update() {
    Enemy* owner = enemy.Get();
    engine::Animator* body = animator.Get();
    if (!owner || !body) return;
    if (owner->IsRunning()) {
        body->SetFloat("MoveSpeed", 1.0f);
        Aim_Animation();
    } else {
        // A walk scales the record's speed down by ten: the default 2.0 gives 0.2, against the
        // fixed 1.0 of a run.
        body->SetFloat("MoveSpeed", owner->enemyInfo ? owner->enemyInfo->move_speed / 10.0f : 0.0f);
    }
    const GameManager* manager = GameManager::Inst();
    const bool pausedByPopup = manager && manager->IsGamePause;
    // A move vector of length 1 or less counts as standing; without a manager the game counts as
    // not paused.
    body->SetBool("Move", engine::math::Magnitude(owner->move_vect) > 1.0f && !pausedByPopup);
}

void EnemyMovementController::Aim_Animation() {
    // Update calls this in each running frame, so the aiming latch keeps the trigger from being
    // sent again.
    if (!is_Play_Aim_Animation || aiming) return;
    aiming = true;
    if (animator) animator->SetTrigger("Aim");
}

void EnemyMovementController::Shoot_Animation() {
    if (animator) animator->SetTrigger("Shoot");
}

void EnemyMovementController::Impact_Animation() {
    if (is_Play_Impact_Animation && animator) animator->SetTrigger("Impact");
}

void EnemyMovementController::Damage_Animation() {
    Impact_Animation();
    for (const auto& effect : hitEffects)
        if (effect) effect->Hit_Effect();
}

}  // namespace game

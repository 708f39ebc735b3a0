/*
 * Turns the hero's state into animator parameters at each fixed step. An attack takes precedence
 * over walking, and the remaining path length decides both the walk and the gun pose. The `aiming`
 * flag is shared by these steps, so the gun is raised only while it counts as lowered. Hits enter
 * through Damage_Animation, which plays the flinch, the overlay and the flashes together.
 */
#include "game/combat/PlayerMovemetAnimControll.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/DamageEffectController.h"
#include "game/combat/HitEffect.h"
#include "game/combat/PlayerController.h"
#include "game/core/GameManager.h"

namespace game {

const engine::MethodTable* PlayerMovemetAnimControll::Methods() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid.
    static const engine::MethodTable table =
        engine::MethodTable().Add("Aim_Close", &PlayerMovemetAnimControll::Aim_Close);
    return &table;
}

void PlayerMovemetAnimControll::Start() {
    if (!playerController) playerController = gameObject()->GetComponentInParent<PlayerController>();
    if (!animator) animator = GetComponent<engine::Animator>();
    for (const auto& effect : hitEffects)
        if (HitEffect* flash = effect.Get()) flash->Hit_Effect();
}

void PlayerMovemetAnimControll::FixedUpdate() {
    const PlayerController* player = playerController.Get();
    engine::Animator* body = animator.Get();
    if (!player || !body) return;
    // Returning here keeps a path the agent still holds from setting "Move" or lowering the gun
    // during an attack.
    if (player->IsAttack) {
        if (!aiming) Aim_Open();
        body->SetBool("Move", false);
        return;
    }
    const engine::NavMeshAgent* walker = player->agent.Get();
    if (!walker || !walker->enabled()) return;
    const float remaining = walker->remainingDistance();
    body->SetFloat("MoveSpeed", 1.3f);
    body->SetBool("Move", remaining > 1.0f);
    // The two limits leave a band in which the pose is kept: with 12 left the gun goes up, at 5
    // nothing changes, and below 1 the lowering is scheduled.
    if (remaining > 10.0f && !aiming) Aim_Open();
    if (remaining < 1.0f && aiming) Invoke(&PlayerMovemetAnimControll::Aim_Close, 0.1f);
}

void PlayerMovemetAnimControll::Aim_Open() {
    aiming = true;
    if (engine::Animator* body = animator.Get()) {
        body->SetFloat("AimDirection", 1.0f);
        body->SetTrigger("Aim");
    }
}

void PlayerMovemetAnimControll::Aim_Close() {
    aiming = false;
    if (engine::Animator* body = animator.Get()) {
        body->SetFloat("AimDirection", -1.0f);
        body->SetTrigger("Aim");
    }
}

void PlayerMovemetAnimControll::Shoot_Anim() {
    if (engine::Animator* body = animator.Get()) body->SetTrigger("Shoot");
}

void PlayerMovemetAnimControll::Damage_Animation() {
    if (engine::Animator* body = animator.Get()) body->SetTrigger("Impact");
    Damage_Effect_Check();
    for (const auto& effect : hitEffects)
        if (HitEffect* flash = effect.Get()) flash->Hit_Effect();
}

void PlayerMovemetAnimControll::Damage_Effect_Check() {
    // The overlay is kept after its first use, so later hits replay it. Without a prefab nothing
    // is shown.
    if (!damageEffect) {
        const engine::GameObject* overlay = damageEffectPrefab.Get();
        const GameManager* manager = GameManager::Inst();
        if (!overlay) return;
        engine::Transform* canvas = manager && manager->canvas ? manager->canvas->transform() : nullptr;
        damageEffect = engine::Instantiate(overlay, canvas);
    }
    if (auto* effect = damageEffect->GetComponent<DamageEffectController>()) effect->Play_Animation();
}

}  // namespace game

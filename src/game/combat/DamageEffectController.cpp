/*
 * Restarts the flash animation on request and counts the physics time since the last request in
 * animationRepeatTime. Destroy_This is listed in the method table, so it can be found by name.
 */
#include "game/combat/DamageEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

const engine::MethodTable* DamageEffectController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Destroy_This", &DamageEffectController::Destroy_This);
    return &table;
}

void DamageEffectController::Awake() {
    // An animator wired beforehand is kept; otherwise the one on the same object is used.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void DamageEffectController::FixedUpdate() {
    animationRepeatTime += engine::Time::fixedDeltaTime();
}

void DamageEffectController::Play_Animation() {
    animationRepeatTime = 0.0f;
    if (engine::Animator* flash = animator.Get()) flash->SetTrigger("Play");
}

void DamageEffectController::Destroy_This() {
    engine::Destroy(gameObject());
}

}  // namespace game

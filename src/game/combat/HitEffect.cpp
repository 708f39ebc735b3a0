/*
 * Gives the picture a material of its own in Awake, then drives its blend value down by a
 * repeating timer after each Hit_Effect.
 */
#include "game/combat/HitEffect.h"

#include "engine/core/GameObject.h"

namespace game {

const engine::MethodTable* HitEffect::Methods() const {
    static const engine::MethodTable table = engine::MethodTable().Add("Hit_Effect", &HitEffect::Hit_Effect);
    return &table;
}

void HitEffect::Awake() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    // Copied so that a flash does not show on other pictures using the same material.
    material = materialPrefab ? std::make_shared<engine::Material>(*materialPrefab)
                              : std::make_shared<engine::Material>(renderer->material());
    renderer->SetMaterial(material);
}

void HitEffect::Hit_Effect() {
    // A hit during a fade drops the remaining steps and starts again from full strength.
    CancelInvoke(&HitEffect::Fade_Step);
    value = kStart;
    if (material) material->SetFloat(kBlend, value);
    InvokeRepeating(&HitEffect::Fade_Step, 0.0f, kPeriod);
}

// From 0.5 in steps of 0.04, the thirteenth call passes zero and ends the repeat.
void HitEffect::Fade_Step() {
    value -= kStep;
    if (material) material->SetFloat(kBlend, value);
    if (value <= 0.0f) CancelInvoke(&HitEffect::Fade_Step);
}

}  // namespace game

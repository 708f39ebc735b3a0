#pragma once
// Tells the hero's body animation what the hero does: walking, raising the gun on a long walk
// or when firing, lowering it on arrival, the shot and the flinch of a hit (with the white
// flash and the red screen edge).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerController;
class HitEffect;

class PlayerMovemetAnimControll : public engine::ComponentOf<PlayerMovemetAnimControll> {
  public:
    engine::Ref<engine::Animator> animator;
    bool aiming = false;
    engine::Ref<PlayerController> playerController;
    std::vector<engine::Ref<HitEffect>> hitEffects;
    engine::Ref<engine::GameObject> damageEffectPrefab;
    engine::Ref<engine::GameObject> damageEffect;

    void Aim_Open();
    void Aim_Close();
    void Shoot_Anim();
    void Damage_Animation();
    void Damage_Effect_Check();

    const engine::MethodTable* Methods() const override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

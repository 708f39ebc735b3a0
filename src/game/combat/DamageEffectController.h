#pragma once
// The red screen edge shown on every hit the hero takes.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DamageEffectController : public engine::ComponentOf<DamageEffectController> {
  public:
    engine::Ref<engine::Animator> animator;
    float animationRepeatTime = 0.0f;

    void Play_Animation();
    void Destroy_This();

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game

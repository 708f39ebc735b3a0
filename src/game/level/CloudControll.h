#pragma once
// A puff of smoke where a bullet struck: it lies flat at a random turn, swells, drifts away
// slowly, fades and then flickers about invisible, and is gone after two seconds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class CloudControll : public engine::ComponentOf<CloudControll> {
  public:
    static constexpr float kLifetime = 2.0f;
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kDrift = 2.5f;
    static constexpr float kDriftTime = 25.0f;
    static constexpr float kFadePeriod = 0.005f;
    static constexpr float kFadeStep = 0.005f;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

  protected:
    void Start() override;

  private:
    void Start_Animation();
    void Fade_Step();
};

}  // namespace game

#pragma once
// The white flash of a hit on one character picture: the picture's own material blends to
// white at once and fades back over a quarter of a second.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HitEffect : public engine::ComponentOf<HitEffect> {
  public:
    static constexpr const char* kBlend = "_HitEffectBlend";
    static constexpr float kStart = 0.5f;
    static constexpr float kStep = 0.04f;
    static constexpr float kPeriod = 0.02f;

    std::shared_ptr<const engine::Material> materialPrefab;
    std::shared_ptr<engine::Material> material;
    float value = 0.5f;

    void Hit_Effect();

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

  private:
    void Fade_Step();
};

}  // namespace game

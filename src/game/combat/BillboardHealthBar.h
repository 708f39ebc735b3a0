#pragma once
// A character's floating health bar: keeps beside its character, on the side away from the
// gun, faces the camera, and goes when its character goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BillboardHealthBar : public engine::ComponentOf<BillboardHealthBar> {
  public:
    static constexpr float kSide = 2.35f;
    static constexpr float kHeight = 6.0f;
    static constexpr float kBehind = 1.5f;

    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SpriteRenderer> healthBar;

    // The bar's height for health out of total, in world units (2.7 when full).
    static void Set_Bar_Height(engine::SpriteRenderer* bar, float height);

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game

#pragma once
// A mine the player drops. It arms once the hero has walked more than 5 away from it, then
// goes off under the hero or an enemy: the blast hurts every character within 10 with one
// hit per collider, alerts the enemies that hear it, leaves a scorch mark and takes the mine
// away a second later.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelLayers.h"

namespace game {

class MineController : public engine::ComponentOf<MineController> {
  public:
    static constexpr float kArmDistance = 5.0f;
    static constexpr float kBlastRadius = 10.0f;
    static constexpr float kBlastHeight = 6.0f;
    static constexpr float kRemoveDelay = 1.0f;
    // The death sounds of what the blast kills follow the blast's own sound.
    static constexpr float kDeathSoundDelay = 1.0f;

    bool is_Enable = false;
    engine::Ref<engine::GameObject> mineBlast;
    bool is_Blast = false;
    engine::Ref<engine::GameObject> player;
    engine::Vector3 offSetFromGround{0.0f, 0.5f, 0.0f};
    float mineDamage = 200.0f;
    engine::LayerMask mineLayerMask =
        engine::LayerBit(LevelLayers::kPlayer) | engine::LayerBit(LevelLayers::kEnemy);
    engine::Ref<engine::Animator> animator;

    // Animation event at the height of the "Blast" clip.
    void Mine_Blast();
    void ExplosionDamage(const engine::Vector3& center, float radius);

    const engine::MethodTable* Methods() const override;

  protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider* other) override;
    // The gameplay screen forgets the spot, so another mine may go there.
    void OnDestroy() override;

  private:
    // The mine's picture (the "Sprite" child), hidden when it goes off.
    engine::Ref<engine::SpriteRenderer> picture_;
};

}  // namespace game

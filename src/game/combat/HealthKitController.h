#pragma once
// A health kit in the level. The hero heals by standing in it while its animation plays
// (the healing bar fills, the camera zooms in): at the end a third of its full health comes
// back and the kit is spent. Stepping out early heals nothing and leaves the kit as it was.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class PlayerController;

class HealthKitController : public engine::ComponentOf<HealthKitController> {
  public:
    static constexpr float kDeathWatchPeriod = 0.5f;
    // The zoom trigger is taken off this long after the camera is back.
    static constexpr float kZoomTriggerLinger = 2.0f;

    bool is_Health_Kit_Used = false;
    engine::Ref<engine::GameObject> healthUpgradeBar;
    engine::Ref<engine::GameObject> pointLight;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerController> playerController;

    // A third of full health, to the hundredth below: 49.5 for 150.
    static float Heal_Amount(float totalHealth);

    // Animation events: the healing clip has run to its end; the spent kit's light is out.
    void Give_Health();
    void Destroy_Light();

    const engine::MethodTable* Methods() const override;

  protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    engine::Routine Death_Watch();
    void Stop_Death_Watch();
    void Zoom_Out();
    bool Hero_Is_Dead() const;

    engine::RoutineHandle deathWatch_;
};

}  // namespace game

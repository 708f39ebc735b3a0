#pragma once
// The firing routines every gun shares: take the bullets for one shot out of the pool, make
// the shot's noise and sound, show flash and glow, and aim (or spread) the bullets.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class GunController;
class PoolManager;

class FireGun {
  public:
    static constexpr float kPelletSpreadStart = -15.0f;
    static constexpr float kPelletStepMin = 10.0f;
    static constexpr float kPelletStepMax = 15.0f;
    static constexpr float kBowAimDelay = 0.1f;

    static void Fire(engine::Transform* transform, const std::vector<engine::GameObject*>& bullet,
                     GunController* gunController, engine::Transform* target, float accuracy);
    static std::vector<engine::GameObject*> Select_Bullet(GunController* gunController,
                                                          PoolManager* poolManager,
                                                          const engine::GameObject* bullet,
                                                          engine::Transform* transform);
    // A shot or a blast at this transform's position: every enemy in hearing range is alerted.
    static void Check_Far_Detect_Player(engine::Transform* transform);

    // Half the width of the aim spread, in degrees, for an accuracy (5 is dead on).
    static float Aim_Spread(float accuracy) { return 3.0f * (5.0f - accuracy); }

  private:
    static engine::Routine Aim(engine::Ref<engine::GameObject> bullet, engine::Ref<engine::Transform> target,
                               float accuracy, float wait);
};

}  // namespace game

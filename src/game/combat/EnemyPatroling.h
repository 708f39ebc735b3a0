#pragma once
// An enemy's patrol: walks to a destination picked on the spot, picks the next on arrival,
// and at a stop point stands for two to four seconds sweeping its look first.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Enemy;

class EnemyPatroling : public engine::ComponentOf<EnemyPatroling> {
  public:
    enum class EnemyPatrolType { Rewind = 0, Loop = 2, FacingOnly = 5 };

    static constexpr float kReachDistance = 0.5f;
    static constexpr float kMinWait = 2.0f;
    static constexpr float kMaxWait = 4.0f;

    engine::Ref<Enemy> enemy;
    bool waiting = false;
    float patrol_wait_time = 2.0f;
    float patrol_speed = 2.0f;
    engine::Vector3 targetPos{0.0f};
    engine::Vector3 previousPos{0.0f};
    EnemyPatrolType type = EnemyPatrolType::Rewind;

    // Called by the enemy every frame while it patrols.
    void UpdatePatrol();
    // Picks a new destination now.
    void Set_Target_Pos();
    void GoToNextPath() { Set_Target_Pos(); }
    void Enemy_Alert_Path() { Set_Target_Pos(); }

  protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game

#pragma once
// On a trigger child of every enemy: two enemies that bump into each other turn apart (at
// most once every five seconds), and a chasing or alerted one gives up and patrols elsewhere.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace game {

class Enemy;
class EnemyVision;
class EnemyPatroling;

class EnemyEnemyCollision : public engine::ComponentOf<EnemyEnemyCollision> {
  public:
    static constexpr float kBumpGap = 5.0f;
    static constexpr float kTurnAwayDistance = 30.0f;

    engine::Ref<Enemy> enemy;
    engine::Ref<EnemyVision> enemyVision;
    engine::Ref<EnemyPatroling> enemyPatroling;
    // Seconds since the last bump handled.
    float collisionTimer = 0.0f;

    void Check_Enemy_Enemy_Collision(engine::GameObject* obj);
    void Change_Path();

    void OnTriggerStay(engine::Collider* other) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

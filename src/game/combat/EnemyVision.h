#pragma once
// What an enemy notices and what it does about it: sight in its cone (cut by walls), touch at
// very short range, a short all-round range while patrolling, a fellow enemy it sees chasing,
// and gunshots within hearing. It moves the enemy between patrol, attack and chase.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace game {

class Enemy;
class EnemyPatroling;
class EnemyAttackAndDefence;
class GunController;
class PlayerController;
class VisionTarget;
class VisionCone;

class EnemyVision : public engine::ComponentOf<EnemyVision> {
  public:
    // The all-round range a patrolling enemy notices the hero at.
    static constexpr float kNearDetectRange = 5.0f;
    static constexpr float kAttackHalfSpace = 180.0f;
    static constexpr float kNoneTime = 1.0f;        // a hit enemy turns, then fights back
    static constexpr float kFirstShotDelay = 0.5f;  // after entering Attack
    static constexpr int kGroupDetectLevel = 3;

    engine::Ref<engine::Transform> eye;
    engine::UiEvent<VisionTarget*, int> onSeeTarget;
    engine::UiEvent<VisionTarget*, int> onDetectTarget;
    engine::UiEvent<VisionTarget*> onTouchTarget;
    engine::UiEvent<engine::Vector3> onAlert;
    engine::UiEvent<engine::Vector3> onVoiceAlert;
    engine::UiEvent<> onDeath;
    engine::Ref<Enemy> enemy;
    engine::Ref<VisionTarget> seen_character;
    engine::Ref<VisionCone> vision;
    float detect_timer = 0.0f;
    float vision_timer = 0.0f;
    float wait_timer = 0.0f;
    static inline std::vector<engine::Ref<EnemyVision>> enemy_list;
    engine::Ref<EnemyPatroling> enemyPatroling;
    engine::Ref<EnemyAttackAndDefence> enemyAttack;
    engine::Ref<GunController> gunController;

    bool CanSeeObject(const engine::GameObject* obj, float see_range, float see_angle) const;
    // The firing test: from pos, without height limits.
    bool CanSeePlayerForAttack(const engine::GameObject* obj, float see_range, float see_angle,
                               const engine::Vector3& pos) const;
    bool CanTouchObject(const engine::GameObject* obj, float distance) const;
    bool CanSeeVisionTarget(const VisionTarget* target) const;
    VisionTarget* CanSeeAnyVisionTarget() const;
    // 0 touched, 1 within the near range, 2 farther.
    int GetSeenDistance(const engine::GameObject* target) const;
    engine::Vector3 GetEye() const;

    void Attack(VisionTarget* visionTarget);
    void Chase(VisionTarget* target);
    void Change_State_To_Patroling();
    // What this enemy is after, for its fellows' group detection: the hero it fights or
    // chases, whether it followed a fellow into the chase or saw the hero itself. An enemy
    // only ever enters a chase by losing sight of the hero it was fighting, or through group
    // detection; counting only chases that follow a fellow, none could ever start.
    VisionTarget* Hunted_Target() const;
    // A gunshot or a blast at pos.
    void Check_Far_Enemy_Alert(const engine::Vector3& pos);
    // Attaches the record's vision cone at the eye.
    void Add_Vision();
    void OnDeath();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool Sees(const engine::GameObject* obj, const engine::Vector3& from, float see_range, float see_angle,
              bool heightLimits) const;
    // The scene's hero, looked up once rather than by a scene search every frame.
    const PlayerController* Hero();
    void Patrol_Step();
    void Voice_Follow_Step();
    void Chase_Step();
    void Attack_Step();
    void None_Step();

    engine::Ref<PlayerController> hero_;
};

}  // namespace game

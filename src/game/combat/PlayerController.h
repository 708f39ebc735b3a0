#pragma once
// The hero: walks where the finger drags it, holds one target enemy, stands and fires at it
// while it is in sight, turns round in front of walls, and keeps health, shield and the death
// sequence.
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Tween.h"
#include "game/combat/Idamageable.h"
#include "game/core/GameData.h"
#include "game/core/PlayerInventoryItem.h"

namespace game {

class Enemy;
class PlayerMovemetAnimControll;
class PlayerAttackAndDefence;

class PlayerController : public engine::ComponentOf<PlayerController>, public Idamageable {
  public:
    static constexpr float kTapTargetRadius = 5.0f;
    static constexpr float kTargetSeeAngle = 10.0f;
    static constexpr float kAnyTargetSeeAngle = 5.0f;
    static constexpr float kNearSight = 5.0f;
    static constexpr float kSightHeight = 5.0f;
    static constexpr float kRetargetTime = 0.5f;
    static constexpr float kTurnSpeed = 500.0f;
    static constexpr float kWallCheckLength = 3.2f;
    static constexpr float kDragThreshold = 0.2f;
    static constexpr float kFullBarHeight = 2.7f;
    static constexpr float kGameOverDelay = 1.5f;

    engine::Ref<engine::NavMeshAgent> agent;
    PlayerInventoryItem playerInfo;
    engine::Ref<PlayerMovemetAnimControll> playerMovemet;
    float health = 100.0f;
    engine::LayerMask vision_mask = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> deathEffect;
    engine::Ref<engine::GameObject> bloodSplaterMark;
    engine::Ref<engine::Camera> _cam;
    engine::Vector3 _previousMousePosition{0.0f};
    engine::Vector3 _target{0.0f};
    engine::Vector3 _currentRotTarget{0.0f};
    float _gunRange = 30.0f;
    float _totalHealth = 100.0f;
    float _minHealthForDamageEffectStay = 20.0f;
    float _shield = 0.0f;
    float _waitTimer = 0.0f;
    float _currentRotMultiplier = 1.0f;
    PlayerProperties _playerProperties;
    std::vector<engine::Ref<Enemy>> _enemies;
    engine::Ref<Enemy> _currentTargetEnemy;
    engine::Ref<Enemy> _lastTarget;
    engine::Ref<PlayerAttackAndDefence> _playerAttack;
    engine::TweenHandle _lookTween;
    engine::Ref<engine::SpriteRenderer> HealthBar;
    bool IsAttack = false;
    bool IsDie = false;
    float DamageAmount = 100.0f;

    void Damage(float damage, float soundPlayDelay) override;
    void Add_Health(float addHealth);
    // (total health, current health)
    std::pair<float, float> Get_Health_TotalHealth() const { return {_totalHealth, health}; }
    void Set_Target(Enemy* enemy);

    // What a tap at hitPoint means: an enemy within 5 becomes the target (and its position the
    // destination), otherwise the nearest level position is.
    engine::Vector3 Get_Target(const engine::Vector3& hitPoint);
    bool CanSeeObject(const engine::Vector3& eye, const engine::GameObject* obj, float seeRange,
                      float seeAngle) const;
    Enemy* CanSeeAnyEnemyTarget();
    bool Wall_Ahead() const;
    void Set_Health_Bar();
    // Health after a hit of `damage` with `shield` percent taken off.
    static float Shielded_Damage(float damage, float shield) { return damage + shield * damage / -100.0f; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void Footsteps();
    void Steer();
    // false when the frame stops here (a new target was taken).
    bool Follow_Target();
    void Face();
    void Refresh_Enemies();
    void Die(float soundPlayDelay);
};

}  // namespace game

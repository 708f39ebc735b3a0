#pragma once
// One enemy: its state, how it moves (navigation-mesh agent or its own body's velocity) and
// turns, the look sweep at stop points, the stuck check, hearing a shot, health and the death
// that drops coins and reports the kill. What it sees and when it changes state is decided by
// its EnemyVision; where it patrols to, by its EnemyPatroling.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiEvent.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyRotation.h"
#include "game/combat/EnemyState.h"
#include "game/combat/Idamageable.h"

namespace game {

class EnemyPatroling;
class EnemyAttackAndDefence;
class EnemyMovementController;

class Enemy : public engine::ComponentOf<Enemy>, public Idamageable {
  public:
    static constexpr float kReachDistance = 6.0f;       // HasReachedTarget
    static constexpr float kHoldGroundDistance = 5.0f;  // a chase closer than this stands still
    static constexpr float kStuckDistance = 2.0f;
    static constexpr float kStuckCheckPeriod = 1.0f;
    // A run that has this far still to go and made no headway for a second is given up.
    static constexpr float kHeldUpDistance = 1.0f;
    static constexpr float kAlertTurnTime = 0.2f;
    static constexpr float kFullBarHeight = 2.7f;
    static constexpr int kCoinsPerType = 8;

    std::shared_ptr<EnemyInfo> enemyInfo;
    EnemyState state = EnemyState::Patrol;
    engine::Ref<engine::GameObject> follow_target;
    engine::UiEvent<> onDeath;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::NavMeshAgent> nav_agent;
    engine::Vector3 start_pos{0.0f};
    engine::Vector3 move_vect{0.0f};
    engine::Vector3 face_vect{0.0f};
    float rotate_val = 0.0f;
    float state_timer = 0.0f;
    bool paused = false;
    engine::Vector3 move_target{0.0f};
    engine::Vector3 alert_target{0.0f};
    float current_speed = 1.0f;
    engine::Vector3 current_move{0.0f};
    engine::Vector3 current_rot_target{0.0f};
    float current_rot_mult = 1.0f;
    bool waiting = false;
    float wait_timer = 0.0f;
    bool using_navmesh = false;
    engine::Vector3 last_seen_pos{0.0f};
    engine::Ref<engine::GameObject> last_target;
    float memory_timer = 0.0f;
    static inline std::vector<engine::Ref<Enemy>> enemy_list;
    engine::Ref<EnemyPatroling> enemyPatroling;
    engine::Ref<EnemyAttackAndDefence> enemyAttack;
    engine::Ref<EnemyMovementController> enemyMovementController;
    engine::Vector3 lastCheckPos{0.0f};
    float health = 50.0f;
    float totalHealth = 50.0f;
    engine::Ref<engine::GameObject> targetLockObj;
    engine::Ref<engine::SpriteRenderer> healthBar;
    bool is_Killed = false;
    EnemyRotation::EnemyRotationType enemyRotation = EnemyRotation::EnemyRotationType::Both;
    float addAngle = 0.5f;
    bool is_Start_rotate = false;

    void MoveTo(const engine::Vector3& pos, float speed);
    void FaceToward(const engine::Vector3& pos, float speed_mult);
    // The agent's next path position while it walks the enemy along a path, else move_target.
    engine::Vector3 GetNextTarget() const;
    void StopMove();
    // Every state change goes through here: restarts the stuck check, zeroes the timers.
    void ChangeState(EnemyState newState);
    // A gunshot heard at pos: turn to it, then run there.
    void Far_Alert(const engine::Vector3& pos);
    void Start_Rotating();
    void Stop_Rotating();
    void Change_Rotation_Angle();
    void Damage(float damage, float soundPlayDelay) override;
    void Target_Lock(bool is_Lock);
    // The game's pause and the hero's death stop the enemy where it stands.
    void Pause();
    void UnPause();
    bool HasReachedTarget() const;
    bool IsRunning() const;
    void Set_Health_Bar();
    // Follow an object (group detection and chases): remembers where it was last seen.
    void SetFollowTarget(engine::GameObject* target);
    // Something ahead along d (within |d|, from 1 up) that is not what the enemy follows.
    bool Front_Test(const engine::Vector3& d) const;
    bool Ground_Test() const;
    // Coins a killed enemy of this type leaves: 8 per type number.
    int Coin_Value() const;

    // Who hears about kills (the gameplay screen: its enemy counter and the win check). A
    // listener is dropped once its owner is gone. GameManager::KilledEnemy is already raised
    // when a listener runs.
    static void Add_Kill_Listener(engine::Component* owner, std::function<void()> listener);

    const engine::MethodTable* Methods() const override;

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    struct KillListener {
        engine::Ref<engine::Component> owner;
        std::function<void()> call;
    };
    static inline std::vector<KillListener> killListeners_;
    static void Report_Kill();

    void Stuck_Check();
    void Alerted_Run();
    void Follow_Step();
    void Turn();
    // The navigation agent is walking the enemy along a path (and turns it as it goes).
    bool Agent_Following_Path() const;
    void Drop_Coin() const;
};

}  // namespace game

/*
 * Moves one enemy from its state and its tuning record. Each frame Update advances the timers and
 * lets the current state set goals in move_target, current_speed and current_rot_target, with
 * patrols delegated to EnemyPatroling. FixedUpdate then turns those goals into motion, through
 * either the navigation agent or the rigidbody's velocity, so that one of them drives at a time.
 * ChangeState also starts a repeating Stuck_Check, which can end a hopeless run. Damage leads to a
 * one-time death that pays out, reports the kill and destroys the object.
 */
#include "game/combat/Enemy.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/combat/BillboardHealthBar.h"
#include "game/combat/CoinCollectionController.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/EnemyAttackAndDefence.h"
#include "game/combat/EnemyMovementController.h"
#include "game/combat/EnemyPatroling.h"
#include "game/combat/EnemyVision.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/PathPointDecider.h"

namespace game {
namespace {

using engine::Vector3;
namespace math = engine::math;

// Where the dropped coin appears, against the enemy's position: above the sprites, a little north.
const Vector3 kCoinOffset(0.0f, 5.5f, 2.0f);

bool BelongsTo(const engine::GameObject* hit, const engine::GameObject* owner) {
    return hit && owner && (hit == owner || hit->transform()->IsChildOf(owner->transform()));
}

}  // namespace

void Enemy::Start() {
    if (!enemyInfo) {
        engine::Log::Warning("enemy ", gameObject()->name,
                             " started without a tuning record; using defaults");
        // Turn, Follow_Step, the ray tests and FixedUpdate read enemyInfo without a null check, so
        // a record has to exist before the first update.
        enemyInfo = std::make_shared<EnemyInfo>();
    }
    health = totalHealth = enemyInfo->health;
    lastCheckPos = transform()->position();

    enemyPatroling = GetComponent<EnemyPatroling>();
    enemyAttack = GetComponent<EnemyAttackAndDefence>();
    enemyMovementController = GetComponent<EnemyMovementController>();
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->patrol_speed = enemyInfo->move_speed;

    // Pairs with OnDestroy, which takes the entry out again and sweeps any other references that
    // have gone dead.
    enemy_list.emplace_back(this);
    rigid = GetComponent<engine::Rigidbody>();
    nav_agent = GetComponent<engine::NavMeshAgent>();

    const Vector3 position = transform()->position();
    move_vect = Vector3(0.0f);
    start_pos = move_target = position;
    current_rot_target = position + transform()->forward();
    alert_target = follow_target ? follow_target->transform()->position() : position;
    last_seen_pos = position;
    rotate_val = 0.0f;
    current_speed = enemyInfo->move_speed;

    // A marker assigned beforehand is kept. A new one starts hidden and stays so until Target_Lock
    // shows it.
    if (!targetLockObj)
        if (const engine::GameObject* marker = engine::Resources::Load(CombatTemplates::kTargetMarkerPath)) {
            targetLockObj = scene()->Instantiate(*marker, transform());
            targetLockObj->SetActive(false);
        }

    if (EnemyVision* vision = GetComponent<EnemyVision>()) vision->Add_Vision();
}

void Enemy::OnDestroy() {
    std::erase_if(enemy_list, [this](const engine::Ref<Enemy>& e) { return !e || e.Get() == this; });
}

const engine::MethodTable* Enemy::Methods() const {
    // Lists the two methods this class schedules with InvokeRepeating. The table is built on first
    // use and shared by all enemies.
    static const engine::MethodTable table = engine::MethodTable()
                                                 .Add("Stuck_Check", &Enemy::Stuck_Check)
                                                 .Add("Change_Rotation_Angle", &Enemy::Change_Rotation_Angle);
    return &table;
}

void Enemy::MoveTo(const Vector3& pos, float speed) {
    move_target = pos;
    current_speed = speed;
    using_navmesh = true;
}

void Enemy::FaceToward(const Vector3& pos, float speed_mult) {
    current_rot_target = pos;
    current_rot_mult = speed_mult;
}

bool Enemy::Agent_Following_Path() const {
    // Whatever the type, a patrol walks on the agent; an enemy that turned towards its final
    // point instead would walk sideways round every corner with its cone pointing off the path.
    const engine::NavMeshAgent* agent = nav_agent.Get();
    return agent && agent->enabled() && using_navmesh && agent->hasPath();
}

Vector3 Enemy::GetNextTarget() const {
    return Agent_Following_Path() ? nav_agent->nextPosition() : move_target;
}

// Aiming move_target at the current position makes the distance in FixedUpdate about zero, so the
// body gets no push towards an old goal. Clearing using_navmesh also makes Agent_Following_Path
// false. Callers that want the agent afterwards must set the flag again after this call, as
// Far_Alert does.
void Enemy::StopMove() {
    using_navmesh = false;
    move_target = rigid ? rigid->position() : transform()->position();
    current_move = Vector3(0.0f);
    if (rigid) rigid->SetVelocity(Vector3(0.0f));
    if (nav_agent && nav_agent->enabled()) nav_agent->ResetPath();
}

void Enemy::ChangeState(EnemyState newState) {
    state = newState;
    // The old repeat is cancelled first, or each state change would add one more running check.
    CancelInvoke(&Enemy::Stuck_Check);
    InvokeRepeating(&Enemy::Stuck_Check, 0.0f, kStuckCheckPeriod);
    // Stuck_Check compares this timer with its period, so an enemy counts as stalled only after a
    // full second in the new state.
    state_timer = 0.0f;
    wait_timer = 0.0f;
    waiting = false;
}

// Compares the position with that of the previous check. With a one-second period and a limit of
// 2, an enemy that covered 1.5 units counts as stuck and one that covered 3 does not. The patrol
// gets a new target even when the enemy is not stalled; the log entry and giving up need a stall.
void Enemy::Stuck_Check() {
    const Vector3 position = transform()->position();
    if (math::Distance(position, lastCheckPos) < kStuckDistance && state != EnemyState::Attack) {
        // A whole period in this state and not held by a pause: the enemy meant to move.
        const bool stalled = !paused && state_timer >= kStuckCheckPeriod;
        // Running at a noise or after the hero and held up (a wall in the straight line of an
        // enemy that finds no paths, a fellow in a doorway): it gives up rather than press
        // against the obstacle for good. Standing its ground in a chase is not being held up.
        const bool running = state == EnemyState::VoiceFollow || state == EnemyState::Chase;
        // Only the horizontal distance counts, so a goal straight above or below does not look
        // unreached. An enemy holding its ground has move_target on itself, set by Follow_Step,
        // which keeps it under the limit.
        const bool heldUp =
            stalled && running &&
            math::Distance(math::Horizontal(move_target), math::Horizontal(position)) > kHeldUpDistance;
        if (EnemyPatroling* patrol = enemyPatroling.Get()) {
            patrol->targetPos = PathPointDecider::Find_Nearest_Position(
                PathPointDecider::Get_Ahed_Point(180.0f, 30.0f, transform()));
            // Where and how enemies get stuck, for whoever tunes the records and the maps. A
            // wait at a stop point stands still on purpose: it is marked so it can be told apart.
            if (stalled)
                EventLog::Record("enemy_stuck", {{"type", enemyInfo ? enemyInfo->Type_Number() : 0},
                                                 {"state", static_cast<int>(state)},
                                                 {"waiting", patrol->waiting},
                                                 {"gaveUp", heldUp},
                                                 {"x", position.x},
                                                 {"z", position.z}});
        }
        if (heldUp)
            if (EnemyVision* vision = GetComponent<EnemyVision>()) vision->Change_State_To_Patroling();
    }
    lastCheckPos = position;
}

// A second shot during the run only moves alert_target. The timer is not restarted, so the enemy
// swerves without a new turning phase, and far_Alert_Walk_Time still counts from the first shot.
void Enemy::Far_Alert(const Vector3& pos) {
    if (state != EnemyState::VoiceFollow) {
        ChangeState(EnemyState::VoiceFollow);
        StopMove();
    }
    alert_target = pos;
    using_navmesh = true;
}

// Starts the look sweep: FixedUpdate turns the enemy by addAngle on each physics step, and the
// repeating call flips the sign. The flip period is drawn once per sweep; with a patrol wait of 4
// seconds it lies between 1 and 3.5. The guard keeps a repeated call from scheduling a second
// flip.
void Enemy::Start_Rotating() {
    if (is_Start_rotate) return;
    enemyRotation = EnemyRotation::Get_Rotation_type();
    addAngle = EnemyRotation::Get_Add_Angle(enemyRotation);
    const float waitTime = enemyPatroling ? enemyPatroling->patrol_wait_time : EnemyPatroling::kMinWait;
    Change_Rotation_Angle();
    InvokeRepeating(&Enemy::Change_Rotation_Angle, 0.0f, engine::Random::Range(1.0f, waitTime - 0.5f));
    is_Start_rotate = true;
}

void Enemy::Stop_Rotating() {
    is_Start_rotate = false;
    CancelInvoke(&Enemy::Change_Rotation_Angle);
}

void Enemy::Change_Rotation_Angle() {
    addAngle = -addAngle;
}

void Enemy::Pause() {
    // UnPause leaves the agent off. FixedUpdate enables it again on the next step that walks on
    // it.
    if (nav_agent) nav_agent->SetEnabled(false);
    paused = true;
}

void Enemy::UnPause() {
    paused = false;
}

// The noise takes precedence while the enemy is running to one; otherwise the followed object
// counts, and with none, the place it was last seen.
bool Enemy::HasReachedTarget() const {
    Vector3 point = follow_target ? follow_target->transform()->position() : last_seen_pos;
    if (state == EnemyState::VoiceFollow) point = alert_target;
    return math::Distance(transform()->position(), point) < kReachDistance;
}

bool Enemy::IsRunning() const {
    if (state == EnemyState::Chase || state == EnemyState::VoiceFollow) return true;
    // Outside those two states, a patrol whose speed is at least the record's run speed also
    // counts as running.
    return enemyPatroling && enemyInfo && enemyPatroling->patrol_speed >= enemyInfo->run_speed;
}

void Enemy::Target_Lock(bool is_Lock) {
    if (targetLockObj) targetLockObj->SetActive(is_Lock);
}

// Passing null ends the following but keeps last_seen_pos, so a chase still has a place to run to.
// The cleared memory_timer gives Follow_Step the full memory_duration again.
void Enemy::SetFollowTarget(engine::GameObject* target) {
    follow_target = target;
    if (target) last_seen_pos = PathPointDecider::Find_Nearest_Position(target->transform()->position());
    memory_timer = 0.0f;
}

int Enemy::Coin_Value() const {
    // Type 3 gives 8 * 3 = 24 coins. A missing record, or a name Type_Number cannot read, gives
    // none.
    return kCoinsPerType * (enemyInfo ? enemyInfo->Type_Number() : 0);
}

void Enemy::Set_Health_Bar() {
    // Scales the bar by the remaining share: 25 of 50 health gives 25 * 2.7 / 50 = 1.35. Overkill
    // is clamped to an empty bar, and the check on totalHealth prevents a division by zero.
    if (healthBar && totalHealth > 0.0f)
        BillboardHealthBar::Set_Bar_Height(healthBar.Get(),
                                           std::max(health, 0.0f) * kFullBarHeight / totalHealth);
}

void Enemy::Add_Kill_Listener(engine::Component* owner, std::function<void()> listener) {
    killListeners_.push_back({engine::Ref<engine::Component>(owner), std::move(listener)});
}

void Enemy::Report_Kill() {
    if (GameManager* manager = GameManager::Inst()) manager->KilledEnemy += 1;
    std::erase_if(killListeners_, [](const KillListener& l) { return !l.owner; });
    // Works on a copy, because a listener may register another one and so reallocate the vector
    // during the loop. The owner is tested again before each call, since an earlier listener may
    // have destroyed it.
    const std::vector<KillListener> listeners = killListeners_;
    for (const KillListener& listener : listeners)
        if (listener.owner) listener.call();
}

void Enemy::Drop_Coin() const {
    GameManager* manager = GameManager::Inst();
    const engine::GameObject* coin = manager ? engine::Resources::Load(manager->coinCollect) : nullptr;
    if (!coin) return;
    LevelLoader* loader = LevelLoader::Inst();
    engine::Transform* parent =
        loader && loader->bulletImpactFog ? loader->bulletImpactFog->transform() : nullptr;
    engine::GameObject* copy = scene()->Instantiate(*coin, parent, transform()->position() + kCoinOffset,
                                                    math::Euler(90.0f, 0.0f, 0.0f));
    // The value goes on the new copy, so the shared prefab is left unchanged.
    if (auto* pickup = copy->GetComponent<CoinCollectionController>()) pickup->coinToGive = Coin_Value();
}

void Enemy::Damage(float damage, float soundPlayDelay) {
    health -= damage;
    // Several bullets can land before the object is gone. is_Killed lets only the first fatal one
    // drop a coin, count the kill and fire onDeath.
    if (health <= 0.0f && !is_Killed) {
        is_Killed = true;
        if (GameManager* manager = GameManager::Inst()) manager->Show_Enemy_Blast(transform()->position());
        Drop_Coin();
        // The upper bound is exclusive, as in the index pick in EnemyEnemyCollision, so this plays
        // EnemyBlast1 or EnemyBlast2.
        if (SoundManager* sound = SoundManager::inst.Get())
            sound->Play("EnemyBlast" + std::to_string(engine::Random::Range(1, 3)), false, soundPlayDelay);
        Report_Kill();
        onDeath.Invoke();
        scene()->Destroy(gameObject());
    }
    Set_Health_Bar();
}

void Enemy::Update() {
    if (paused) return;
    const float dt = engine::Time::deltaTime();
    state_timer += dt;
    wait_timer += dt;
    switch (state) {
        case EnemyState::VoiceFollow:
            Alerted_Run();
            break;
        case EnemyState::Patrol:
            if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->UpdatePatrol();
            break;
        case EnemyState::Chase:
            Follow_Step();
            break;
        default:
            break;
    }
    // Just one source may turn the enemy: the sweep in FixedUpdate, the agent along its path, or
    // Turn. The early returns keep them from working against each other.
    if (is_Start_rotate) return;
    if (Agent_Following_Path()) {
        rotate_val = 0.0f;
        return;
    }
    rotate_val = 0.0f;
    if (state == EnemyState::Wait) return;
    Turn();
}

// Turns towards current_rot_target in the horizontal plane, so a height difference never tilts the
// enemy. A target within 0.1 is ignored because it gives no usable direction. With rotate_speed
// 100, a multiplier of 2 and a 0.02 second frame, the step is 4. rotate_val holds the angle that
// was left before this step.
void Enemy::Turn() {
    const Vector3 d = math::Horizontal(current_rot_target - transform()->position());
    if (math::Magnitude(d) <= 0.1f) return;
    const engine::Quaternion from = transform()->rotation();
    const engine::Quaternion to = math::LookRotation(d);
    rotate_val = math::Angle(from, to);
    const float step = enemyInfo->rotate_speed * current_rot_mult * engine::Time::deltaTime();
    transform()->SetRotation(math::RotateTowards(from, to, step));
    face_vect = math::Normalized(d);
}

// Turns to the noise for the first 0.2 seconds, then runs at it until far_Alert_Walk_Time. Since
// the goal is copied every frame, a newer shot redirects the run at once. After that time no new
// goal is set here and the last one stands.
void Enemy::Alerted_Run() {
    if (state_timer < kAlertTurnTime) {
        current_rot_target = alert_target;
        current_rot_mult = 1.0f;
    } else if (state_timer < enemyInfo->far_Alert_Walk_Time) {
        move_target = alert_target;
        current_speed = enemyInfo->run_speed;
        using_navmesh = true;
    }
}

void Enemy::Follow_Step() {
    const Vector3 position = transform()->position();
    Vector3 goal = last_seen_pos;
    if (follow_target) {
        const Vector3 followed = follow_target->transform()->position();
        // Inside 5 units the goal is the enemy's own position, which stops the approach.
        goal = math::Distance(position, followed) < kHoldGroundDistance ? position : followed;
    } else if (last_target && enemyInfo->memory_duration > 0.1f) {
        // After losing sight, the enemy still knows where its target really is for memory_duration
        // seconds. With a value of 3, last_seen_pos tracks the target for 3 seconds, then freezes
        // and becomes the final goal.
        memory_timer += engine::Time::deltaTime();
        if (memory_timer < enemyInfo->memory_duration)
            goal = last_seen_pos = last_target->transform()->position();
    }
    move_target = goal;
    current_speed = enemyInfo->run_speed;
    using_navmesh = true;
    // Must come after move_target is set, because GetNextTarget falls back to it when the agent
    // has no path.
    current_rot_target = GetNextTarget();
    current_rot_mult = 2.0f;
    if (follow_target) {
        last_target = follow_target;
        last_seen_pos = follow_target->transform()->position();
        memory_timer = 0.0f;
    }
}

// The length of d is also the reach of the ray; FixedUpdate passes the forward direction and so
// looks one unit ahead. A zero vector returns false before the division. Children of the followed
// object count as part of it.
bool Enemy::Front_Test(const Vector3& d) const {
    const float length = math::Magnitude(d);
    if (length <= math::kEpsilon) return false;
    engine::PhysicsHit hit;
    if (!engine::Physics::Raycast(transform()->position() + math::Up(), d / length, hit, length,
                                  enemyInfo->enemy_Mask, false))
        return false;
    if (!follow_target) return true;
    return !BelongsTo(hit.gameObject(), follow_target.Get());
}

bool Enemy::Ground_Test() const {
    // Starts 0.1 above the position so that a floor level with it is still hit, and reaches 0.9
    // below it.
    return engine::Physics::Raycast(transform()->position() + Vector3(0.0f, 0.1f, 0.0f), -math::Up(), 1.0f,
                                    enemyInfo->obstacle_mask, false);
}

void Enemy::FixedUpdate() {
    engine::NavMeshAgent* agent = nav_agent.Get();
    EnemyPatroling* patrol = enemyPatroling.Get();
    if (!paused) {
        if (agent && patrol) agent->angularSpeed = patrol->patrol_speed * 50.0f;
        if (state != EnemyState::Attack && is_Start_rotate) transform()->Rotate({0.0f, addAngle, 0.0f});
    }
    if (paused) return;

    if (state == EnemyState::Patrol) {
        if (is_Start_rotate) {
            // In Patrol, move_vect only tells standing (zero) from walking (one); it is not used
            // as a velocity. The agent is switched off during the sweep so that it neither walks
            // nor turns the enemy.
            move_vect = Vector3(0.0f);
            if (agent) agent->SetEnabled(false);
        } else {
            move_vect = Vector3(1.0f);
            if (agent) {
                if (patrol) agent->SetSpeed(patrol->patrol_speed);
                agent->SetEnabled(true);
                agent->SetDestination(move_target);
            }
        }
        return;
    }

    const bool fronted = Front_Test(transform()->forward());
    const bool grounded = Ground_Test();
    const Vector3 v = move_target - transform()->position();
    const float distance = math::Magnitude(v);
    // Slows down over the last 2 units. At speed 4, a goal 5 away gives 4 * 2 = 8, and one 0.5
    // away gives 4 * 0.5 = 2. The tiny-distance case avoids dividing by zero.
    move_vect =
        distance <= 0.00001f ? Vector3(0.0f) : v / distance * current_speed * std::min(distance, 2.0f);
    // The agent handles the distance down to one unit and the body covers the rest. The body's
    // velocity is zeroed here so the two do not both move the enemy.
    if (enemyInfo->use_pathfind && agent && using_navmesh && distance > 1.0f) {
        agent->SetEnabled(true);
        agent->SetSpeed(current_speed);
        agent->SetDestination(move_target);
        if (rigid) rigid->SetVelocity(Vector3(0.0f));
        return;
    }
    // The block is applied before the fall is added, so an enemy facing a wall in mid-air still
    // drops.
    if (fronted) move_vect = Vector3(0.0f);
    if (!grounded) move_vect += Vector3(0.0f, -enemyInfo->fall_speed, 0.0f);
    if (agent && agent->enabled()) agent->SetEnabled(false);
    // Limits the change of velocity: with move_speed 3 and a 0.02 second step, it moves by at most
    // 0.6 per step.
    current_move = math::MoveTowards(current_move, move_vect,
                                     enemyInfo->move_speed * 10.0f * engine::Time::fixedDeltaTime());
    if (rigid) rigid->SetVelocity(current_move);
}

}  // namespace game

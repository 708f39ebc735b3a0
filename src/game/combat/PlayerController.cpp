/*
 * Runs the hero: it loads the hero's properties, turns taps into walking or a target, fights that
 * target and tracks health down to death. Awake picks the properties and Start copies them into
 * working fields. Update then goes through Footsteps, Steer, Follow_Target and Face. The agent's
 * enabled state links these steps: switched off, the hero stands and turns towards its target;
 * switched on, it walks. _waitTimer, which FixedUpdate advances, paces both the search for a
 * target and the turn away from a wall.
 */
#include "game/combat/PlayerController.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/BillboardHealthBar.h"
#include "game/combat/Enemy.h"
#include "game/combat/GunController.h"
#include "game/combat/PlayerAttackAndDefence.h"
#include "game/combat/PlayerMovemetAnimControll.h"
#include "game/combat/TuningRecords.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/LevelEvents.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelLoader.h"
#include "game/level/PathPointDecider.h"

namespace game {
namespace {

// An enemy marked for destruction can still be reached through its reference, so the mark is
// checked as well and the hero stops aiming at it at once.
bool Is_Present(const engine::Ref<Enemy>& enemy) {
    const Enemy* e = enemy.Get();
    return e && !e->gameObject()->IsMarkedForDestroy();
}

// The parent for the death effects; without a loader or its fog object they are created with no
// parent.
engine::Transform* Level_Effects() {
    LevelLoader* loader = LevelLoader::Inst();
    return loader && loader->bulletImpactFog ? loader->bulletImpactFog->transform() : nullptr;
}

}  // namespace

// The properties stored in GeneralDataManager win over the tuning record's base values. If neither
// source knows the hero, _playerProperties keeps its defaults.
void PlayerController::Awake() {
    _cam = engine::Camera::main();
    const std::string& name = PlayerProgress::Data().currentPlayerName;
    const auto record = TuningRecords::Player(name);
    if (record) playerInfo = record->item;
    GeneralDataManager* data = GeneralDataManager::Inst();
    if (const PlayerProperties* found = data ? data->FindPlayer(playerInfo.playerName) : nullptr)
        _playerProperties = *found;
    else if (record)
        // A stored list from before this hero existed: it plays with its base values.
        _playerProperties = record->base;
}

void PlayerController::Start() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* walker = agent.Get()) walker->SetSpeed(_playerProperties.speed.currentValue);
    health = _totalHealth = _playerProperties.health.currentValue;
    // A fifth of full health: with 500 health the low-health effect shows below 100.
    _minHealthForDamageEffectStay = 0.2f * _totalHealth;
    _shield = _playerProperties.shield.currentValue;
    DamageAmount = _playerProperties.damage.currentValue;
    if (auto* gun = GetComponent<GunController>()) _gunRange = static_cast<float>(gun->Get_Gun_Range());
    _playerAttack = GetComponent<PlayerAttackAndDefence>();
    // A second try, in case there was no main camera yet in Awake.
    if (!_cam) _cam = engine::Camera::main();
    Set_Health_Bar();
}

void PlayerController::FixedUpdate() {
    _waitTimer += engine::Time::fixedDeltaTime();
}

void PlayerController::Update() {
    // Runs before the checks below, so the step sound also stops for a hero that has died or may
    // not move.
    Footsteps();
    engine::NavMeshAgent* walker = agent.Get();
    if (IsDie) {
        if (walker) walker->SetEnabled(false);
        return;
    }
    const GameManager* manager = GameManager::Inst();
    if (manager && !manager->CanPlayerMove()) return;
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 pointer(engine::Input::mousePosition(), 0.0f);
        // Holding the pointer still does not steer again each frame. It has to move more than
        // kDragThreshold from the position Steer last stored.
        if (engine::math::Distance(pointer, _previousMousePosition) > kDragThreshold) {
            if (!manager || !manager->IsClickForPlayerMove) return;
            Steer();
        }
    }
    // False means that Follow_Target has just switched to another enemy. Facing is skipped for
    // this frame, and the next one starts with the new target.
    if (!Follow_Target()) return;
    Face();
}

void PlayerController::Footsteps() {
    engine::AudioSource* steps = audioSource.Get();
    if (!steps) return;
    const engine::NavMeshAgent* walker = agent.Get();
    const bool walking = walker && walker->enabled() && walker->remainingDistance() > 1.0f &&
                         SoundManager::IsSoundEffectsOn() && !IsDie;
    // Play is called only when the sound is silent; calling it every frame would keep restarting
    // it.
    if (walking && !steps->isPlaying())
        steps->Play();
    else if (!walking && steps->isPlaying())
        steps->Stop();
}

void PlayerController::Steer() {
    const engine::Vector3 pointer(engine::Input::mousePosition(), 0.0f);
    engine::NavMeshAgent* walker = agent.Get();
    // Shooting switches the agent off, so it has to be on again before it can take a destination.
    if (walker) walker->SetEnabled(true);
    engine::Camera* camera = _cam.Get();
    engine::PhysicsHit hit;
    if (camera) {
        const engine::Ray ray = camera->ScreenPointToRay(pointer);
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit)) {
            // A turn still running from Face would otherwise go on rotating the hero while it
            // walks off.
            _lookTween.Kill();
            _currentTargetEnemy = nullptr;
            _target = Get_Target(hit.point);
            if (walker) walker->SetDestination(_target);
        }
    }
    // Stored even when the ray hits nothing, so the same empty spot is not tried again every
    // frame.
    _previousMousePosition = pointer;
}

// Picks between shooting a visible target, switching to another visible enemy and walking to a
// hidden one. Returns false only after a switch.
bool PlayerController::Follow_Target() {
    engine::NavMeshAgent* walker = agent.Get();
    if (!Is_Present(_currentTargetEnemy)) {
        IsAttack = false;
        return true;
    }
    Enemy* target = _currentTargetEnemy.Get();
    if (CanSeeObject(transform()->position(), target->gameObject(), _gunRange, kTargetSeeAngle)) {
        _lookTween.Kill();
        IsAttack = true;
        if (walker) walker->SetEnabled(false);
        _currentRotTarget = target->transform()->position();
        _currentRotMultiplier = 1.0f;
        if (PlayerAttackAndDefence* attack = _playerAttack.Get()) attack->Attack(target->transform());
        // Restarts the wait while the target is seen, so kRetargetTime counts from the moment it
        // was lost from sight.
        _waitTimer = 0.0f;
        return true;
    }
    // A newly chosen target is acted on at once, while one that has just slipped out of sight gets
    // a grace period in which the agent and IsAttack stay as they were. Once that is over this
    // runs every frame, so the destination follows a moving enemy.
    if (_waitTimer > kRetargetTime || _lastTarget.Get() != target) {
        _lastTarget = target;
        // An enemy that can be shot now is preferred to walking after one that cannot be seen.
        if (Enemy* seen = CanSeeAnyEnemyTarget()) {
            _currentTargetEnemy = seen;
            return false;
        }
        if (walker) {
            walker->SetEnabled(true);
            walker->SetDestination(target->transform()->position());
        }
        IsAttack = false;
    }
    return true;
}

void PlayerController::Face() {
    const engine::NavMeshAgent* walker = agent.Get();
    if (!walker || !walker->enabled()) {
        const engine::Vector3 d = engine::math::Horizontal(_currentRotTarget - transform()->position());
        // So short a vector gives no dependable direction to look in.
        if (engine::math::Magnitude(d) <= 0.1f) return;
        const engine::Quaternion look = engine::math::LookRotation(d);
        // Scaled by the frame time, so the turning speed does not depend on the frame rate.
        const float step = kTurnSpeed * _currentRotMultiplier * engine::Time::deltaTime();
        transform()->SetRotation(engine::math::RotateTowards(transform()->rotation(), look, step));
        return;
    }
    // A hero that has arrived, has no target and faces a wall turns round after the wait.
    // Resetting the timer keeps the turn from starting anew on every frame.
    if (walker->remainingDistance() < 1.0f && Wall_Ahead() && _waitTimer > kRetargetTime &&
        !Is_Present(_currentTargetEnemy)) {
        _waitTimer = 0.0f;
        const engine::Vector3 behind = PathPointDecider::Get_Ahed_Point(180.0f, 5.0f, transform());
        const engine::Quaternion from = transform()->rotation();
        const engine::Vector3 d = engine::math::Horizontal(behind - transform()->position());
        if (engine::math::Magnitude(d) <= 0.1f) return;
        const engine::Quaternion to = engine::math::LookRotation(d);
        // The tween outlives this call, and the hero may be destroyed before it ends, so it holds
        // a reference that is tested on each step instead of a plain pointer.
        engine::Ref<engine::Transform> self(transform());
        _lookTween = engine::Tween::Float(0.0f, 1.0f, 0.5f, [self, from, to](float t) {
                         if (engine::Transform* me = self.Get())
                             me->SetRotation(engine::math::Slerp(from, to, t));
                     }).SetOwner(this);
    }
}

void PlayerController::Refresh_Enemies() {
    _enemies.clear();
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>())
        _enemies.emplace_back(enemy);
}

// Does more than return a point: it rebuilds the enemy list, sets the current target and moves the
// lock mark. Distances are measured from the position nearest to the tap, and the first enemy in
// the list within kTapTargetRadius is taken, even if another is closer.
engine::Vector3 PlayerController::Get_Target(const engine::Vector3& hitPoint) {
    Refresh_Enemies();
    const engine::Vector3 p = PathPointDecider::Find_Nearest_Position(hitPoint);
    for (const auto& ref : _enemies) {
        Enemy* enemy = ref.Get();
        if (!enemy) continue;
        if (engine::math::Distance(enemy->transform()->position(), p) <= kTapTargetRadius) {
            _currentTargetEnemy = enemy;
            _waitTimer = 0.0f;
            enemy->Target_Lock(true);
            return enemy->transform()->position();
        }
        enemy->Target_Lock(false);
    }
    _currentTargetEnemy = nullptr;
    return p;
}

bool PlayerController::CanSeeObject(const engine::Vector3& eye, const engine::GameObject* obj, float seeRange,
                                    float seeAngle) const {
    if (!obj || !obj->activeInHierarchy()) return false;
    const engine::Vector3 target = obj->transform()->position();
    const engine::Vector3 f = transform()->forward();
    engine::Vector3 v = target - eye;
    // Height is taken out here, so range and angle are measured on the floor plane; the difference
    // in height has its own limit below.
    v.y = 0.0f;
    const float dist = engine::math::Magnitude(v);
    // With the target straight above or below, the flat vector has no length and no angle. Zero is
    // used then, which counts as straight ahead.
    const float lengths = std::sqrt(glm::dot(f, f) * glm::dot(v, v));
    const float angle = lengths < 1e-15f ? 0.0f : engine::math::Angle(f, v);
    const float height = target.y - eye.y;
    // The angle is the full width of the cone: a value of 60 accepts targets up to 30 degrees to
    // either side.
    const bool inCone =
        angle < seeAngle / 2.0f && dist < seeRange && -kSightHeight < height && height < kSightHeight;
    // Close targets count even behind the hero's back, but a wall in between still hides them.
    const bool near = engine::math::Distance(target, eye) < kNearSight;
    if (!near && !inCone) return false;
    // Also keeps the division by dist below from dividing by zero.
    if (dist <= 0.0f) return true;
    engine::PhysicsHit hit;
    if (!engine::Physics::Raycast(eye, v / dist, hit, dist, vision_mask)) return true;
    // The ray may strike a collider on a child of the target, so the search climbs the parents
    // until it meets the target or runs out.
    for (const engine::Transform* t = hit.transform(); t; t = t->parent())
        if (t == obj->transform()) return true;
    return false;
}

// Takes the first visible enemy in list order, not the nearest. The list is searched for in the
// scene only when it is empty; enemies that have gone since it was built are skipped.
Enemy* PlayerController::CanSeeAnyEnemyTarget() {
    if (_enemies.empty()) Refresh_Enemies();
    for (const auto& ref : _enemies)
        if (Is_Present(ref) &&
            CanSeeObject(transform()->position(), ref->gameObject(), _gunRange, kAnyTargetSeeAngle))
            return ref.Get();
    return nullptr;
}

bool PlayerController::Wall_Ahead() const {
    const engine::LayerMask mask =
        engine::LayerBit(LevelLayers::kWall) | engine::LayerBit(LevelLayers::kCover);
    return engine::Physics::Raycast(transform()->position(), transform()->forward(), kWallCheckLength, mask);
}

// Does not replace a target that is still present, so a hit from another enemy cannot override the
// player's choice.
void PlayerController::Set_Target(Enemy* enemy) {
    if (Is_Present(_currentTargetEnemy) || !enemy || enemy->gameObject()->IsMarkedForDestroy()) return;
    _currentTargetEnemy = enemy;
}

void PlayerController::Damage(float damage, float soundPlayDelay) {
    // The hero object goes at the end of the frame it died in; hits that land in between
    // (a pellet burst, a blast with a bullet) must not run the death a second time.
    if (IsDie) return;
    health -= Shielded_Damage(damage, _shield);
    if (health <= 0.0f) {
        // Keeps the health bar from getting a negative height.
        health = 0.0f;
        Die(soundPlayDelay);
    } else if (SoundManager* sound = SoundManager::inst.Get()) {
        sound->Play("PlayerHit", false, soundPlayDelay);
    }
    // Also runs after a death, when it empties the bar and switches the low-health effect off.
    Set_Health_Bar();
}

void PlayerController::Die(float soundPlayDelay) {
    // Copied first, because the hero is taken down below while the effects still need its
    // position.
    const engine::Vector3 at = transform()->position();
    LevelEvents::Announce({LevelEvents::Kind::HeroDied});
    EventLog::Record("death", {{"level", PlayerProgress::Data().currentLevelNumber}});
    GameManager::Set_Temp_Camera_Target(at);
    engine::Transform* effects = Level_Effects();
    if (const engine::GameObject* mark = bloodSplaterMark.Get()) {
        const float turn = static_cast<float>(engine::Random::Range(0, 360));
        engine::Instantiate(mark, {at.x, 0.1f, at.z}, engine::math::Euler(90.0f, 0.0f, turn), effects);
    }
    // The loader takes the hero and its path line away; a hero it did not place goes by itself.
    if (LevelLoader* loader = LevelLoader::Inst()) loader->Clear_Path_And_Player();
    engine::Destroy(gameObject());
    if (const engine::GameObject* burst = deathEffect.Get())
        engine::Instantiate(burst, {at.x, at.y + 5.0f, at.z}, engine::math::Euler(90.0f, 0.0f, 0.0f),
                            effects);
    if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("PlayerDie", false, soundPlayDelay);
    GameManager::SetEnemyState(true);
    // From here on Damage ignores further hits, and Update only switches the agent off.
    IsDie = true;
}

void PlayerController::Add_Health(float addHealth) {
    // Healing stops at full health, so any surplus is lost.
    health = std::clamp(health + addHealth, 0.0f, _totalHealth);
    Set_Health_Bar();
}

void PlayerController::Set_Health_Bar() {
    // Health of 50 out of 200 gives a quarter of kFullBarHeight. A total of zero gives an empty
    // bar instead of a division by zero.
    const float height = _totalHealth > 0.0f ? health * kFullBarHeight / _totalHealth : 0.0f;
    BillboardHealthBar::Set_Bar_Height(HealthBar.Get(), height);
    GameManager::Damage_Effect_Stay_Check(health > 0.0f && health < _minHealthForDamageEffectStay);
}

}  // namespace game

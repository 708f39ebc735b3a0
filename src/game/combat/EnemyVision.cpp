/*
 * Decides what an enemy perceives and which state follows from it. Update hands the state kept in
 * Enemy to one step method per frame; the steps test sight through Sees and mostly change state
 * through Attack, Chase or Change_State_To_Patroling. seen_character carries the target from one
 * state to the next. The shared enemy_list lets a patrolling enemy take over the target of a
 * fellow it can see.
 */
#include "game/combat/EnemyVision.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyAttackAndDefence.h"
#include "game/combat/EnemyPatroling.h"
#include "game/combat/GunController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/VisionCone.h"
#include "game/combat/VisionTarget.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/PathPointDecider.h"

namespace game {
namespace {

using engine::Vector3;
namespace math = engine::math;

// A ray may meet a collider on a child object, so a hit anywhere below the owner counts as the
// owner.
bool BelongsTo(const engine::GameObject* hit, const engine::GameObject* owner) {
    return hit && (hit == owner || hit->transform()->IsChildOf(owner->transform()));
}

// A vector of no length has no direction; the angle is then taken as 0, so a target straight above
// or below counts as dead ahead.
float AngleBetween(const Vector3& a, const Vector3& b) {
    const float lengths =
        std::sqrt(math::Magnitude(a) * math::Magnitude(a) * math::Magnitude(b) * math::Magnitude(b));
    return lengths < 1e-15f ? 0.0f : math::Angle(a, b);
}

}  // namespace

void EnemyVision::Awake() {
    enemy_list.emplace_back(this);
    enemy = GetComponent<Enemy>();
    enemyAttack = GetComponent<EnemyAttackAndDefence>();
    gunController = GetComponent<GunController>();
    if (Enemy* owner = enemy.Get()) {
        // The listener holds a Ref instead of this, so a death reported after the component is
        // gone does nothing.
        engine::Ref<EnemyVision> self(this);
        owner->onDeath.AddListener([self] {
            if (EnemyVision* vision = self.Get()) vision->OnDeath();
        });
    }
}

// Picks the first destination before entering Patrol, so the patrol does not set out for the
// default origin.
void EnemyVision::Start() {
    if (LevelLoader* loader = LevelLoader::Inst()) loader->EnemyVisions.emplace_back(this);
    enemyPatroling = GetComponent<EnemyPatroling>();
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->Set_Target_Pos();
    if (Enemy* owner = enemy.Get()) owner->ChangeState(EnemyState::Patrol);
    seen_character = nullptr;
}

// Takes this enemy off the level's list and clears entries whose component no longer exists on the
// way.
void EnemyVision::OnDisable() {
    if (LevelLoader* loader = LevelLoader::Inst())
        std::erase_if(loader->EnemyVisions,
                      [this](const engine::Ref<EnemyVision>& v) { return !v || v.Get() == this; });
}

void EnemyVision::OnDestroy() {
    std::erase_if(enemy_list, [this](const engine::Ref<EnemyVision>& v) { return !v || v.Get() == this; });
}

Vector3 EnemyVision::GetEye() const {
    return eye ? eye->position() : transform()->position();
}

// The common sight test: the target must be in the cone or within touch range, and then nothing
// foreign may block the ray. Cone angle and range are measured on the horizontal plane, and height
// is limited separately when heightLimits is set.
bool EnemyVision::Sees(const engine::GameObject* obj, const Vector3& from, float see_range, float see_angle,
                       bool heightLimits) const {
    if (!obj || !enemy || !enemy->enemyInfo || !obj->activeInHierarchy()) return false;
    const EnemyInfo& info = *enemy->enemyInfo;
    const Vector3 target = obj->transform()->position();
    const Vector3 v = math::Horizontal(target - from);
    const float dist = math::Magnitude(v);
    const float angle = AngleBetween(transform()->forward(), v);
    const float dy = target.y - from.y;
    // see_angle is the full opening: the default 30 allows less than 15 degrees to either side.
    bool inCone = angle < see_angle / 2.0f && dist < see_range;
    // With the defaults the target may be less than 1 above and less than 10 below the starting
    // point.
    if (heightLimits) inCone = inCone && dy < info.vision_height_above && dy > -info.vision_height_below;
    // Touch is a full 3D distance and replaces the angle, range and height tests, but not the ray
    // below.
    const bool touched = math::Distance(from, target) < info.touch_range;
    if (!inCone && !touched) return false;
    // Right on top of the target there is no direction to look along: nothing can be between.
    if (dist <= math::kEpsilon) return true;
    engine::PhysicsHit hit;
    // The ray runs level at the height of from, so it can pass over or under the target's
    // collider; meeting nothing therefore counts as a clear view. If something is met, it must be
    // the target itself.
    if (!engine::Physics::Raycast(from, v / dist, hit, dist, info.vision_mask, false)) return true;
    return BelongsTo(hit.gameObject(), obj);
}

bool EnemyVision::CanSeeObject(const engine::GameObject* obj, float see_range, float see_angle) const {
    return Sees(obj, GetEye(), see_range, see_angle, true);
}

// Starts from the given position instead of the eye and drops the height limits, so it answers
// whether a shot could reach rather than whether the eye notices.
bool EnemyVision::CanSeePlayerForAttack(const engine::GameObject* obj, float see_range, float see_angle,
                                        const Vector3& pos) const {
    return Sees(obj, pos, see_range, see_angle, false);
}

// Measured from the enemy's own position, not the eye, and without a ray, so walls between the two
// do not matter.
bool EnemyVision::CanTouchObject(const engine::GameObject* obj, float distance) const {
    return obj && math::Distance(obj->transform()->position(), transform()->position()) < distance;
}

bool EnemyVision::CanSeeVisionTarget(const VisionTarget* target) const {
    if (!target || !target->CanBeSeen() || !enemy || !enemy->enemyInfo) return false;
    return CanSeeObject(target->gameObject(), enemy->enemyInfo->vision_range, enemy->enemyInfo->vision_angle);
}

// Returns the first visible target in list order, which need not be the nearest.
VisionTarget* EnemyVision::CanSeeAnyVisionTarget() const {
    for (const auto& target : VisionTarget::target_list)
        if (CanSeeVisionTarget(target.Get())) return target.Get();
    return nullptr;
}

// Grades a sighting: 0 in touch, 1 within the near range, 2 otherwise. A 2 does not prove that the
// target is visible. The caller must make sure that enemy and its record exist, as neither is
// checked here.
int EnemyVision::GetSeenDistance(const engine::GameObject* target) const {
    const EnemyInfo& info = *enemy->enemyInfo;
    if (CanTouchObject(target, info.touch_range)) return 0;
    if (CanSeeObject(target, info.vision_near_range, info.vision_angle)) return 1;
    return 2;
}

// Stops the enemy where it stands and turns it to the target. Does nothing without a target or an
// enemy.
void EnemyVision::Attack(VisionTarget* visionTarget) {
    Enemy* owner = enemy.Get();
    if (!visionTarget || !owner) return;
    seen_character = visionTarget;
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->patrol_speed = owner->enemyInfo->run_speed;
    owner->StopMove();
    owner->Stop_Rotating();
    owner->move_target = owner->transform()->position();
    owner->move_vect = Vector3(0.0f);
    // The old state has to be read before ChangeState below. The sound plays when a patrol or a
    // voice search ends in a sighting, and stays silent when a chase turns back into an attack.
    if ((owner->state == EnemyState::Patrol || owner->state == EnemyState::VoiceFollow) && SoundManager::inst)
        SoundManager::inst->Play("EnemySpot");
    owner->ChangeState(EnemyState::Attack);
    owner->FaceToward(visionTarget->transform()->position(), 1.0f);
}

// Without a target just the speed is raised; state and seen_character stay as they are.
void EnemyVision::Chase(VisionTarget* target) {
    Enemy* owner = enemy.Get();
    if (!owner) return;
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->patrol_speed = owner->enemyInfo->run_speed;
    if (!target) return;
    seen_character = target;
    vision_timer = 0.0f;
    owner->ChangeState(EnemyState::Chase);
    owner->SetFollowTarget(target->gameObject());
    owner->using_navmesh = true;
}

// Forgets the target and clears wait_timer, so Patrol_Step looks around again without delay. The
// new destination is picked before the state changes.
void EnemyVision::Change_State_To_Patroling() {
    seen_character = nullptr;
    wait_timer = 0.0f;
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->Enemy_Alert_Path();
    if (Enemy* owner = enemy.Get()) owner->ChangeState(EnemyState::Patrol);
}

void EnemyVision::Check_Far_Enemy_Alert(const Vector3& pos) {
    Enemy* owner = enemy.Get();
    if (!owner || !owner->enemyInfo) return;
    // A call from exactly maxChaseRange away, 25 by default, is already too far.
    if (math::Distance(pos, owner->transform()->position()) >= owner->enemyInfo->maxChaseRange) return;
    const EnemyState state = owner->state;
    // An enemy that was just hit or is busy with a target is not drawn away; those in Patrol,
    // VoiceFollow or Wait respond.
    if (state == EnemyState::None || state == EnemyState::Chase || state == EnemyState::Attack) return;
    owner->Far_Alert(pos);
}

void EnemyVision::Add_Vision() {
    Enemy* owner = enemy.Get();
    if (!owner || !owner->enemyInfo || owner->enemyInfo->vision_prefab.empty()) return;
    const engine::GameObject* prefab = engine::Resources::Load(owner->enemyInfo->vision_prefab);
    if (!prefab) return;
    engine::GameObject* copy = scene()->Instantiate(*prefab, transform(), GetEye(), engine::math::Identity());
    VisionCone* cone = copy->GetComponent<VisionCone>();
    vision = cone;
    if (!cone) return;
    cone->target = this;
    // The cone gets the same angle and range that CanSeeVisionTarget tests with, so the picture
    // agrees with the sight.
    cone->vision_angle = owner->enemyInfo->vision_angle;
    cone->vision_range = owner->enemyInfo->vision_range;
    cone->vision_near_range = owner->enemyInfo->vision_near_range;
}

// Hides the cone before passing the death on to this component's own listeners.
void EnemyVision::OnDeath() {
    if (vision) vision->gameObject()->SetActive(false);
    onDeath.Invoke();
}

void EnemyVision::Update() {
    Enemy* owner = enemy.Get();
    // The step methods use the enemy and its record unchecked and rely on this test. A paused
    // enemy also keeps its wait_timer.
    if (!owner || owner->paused || !owner->enemyInfo) return;
    wait_timer -= engine::Time::deltaTime();
    switch (owner->state) {
        case EnemyState::Patrol:
            Patrol_Step();
            break;
        case EnemyState::VoiceFollow:
            Voice_Follow_Step();
            break;
        case EnemyState::Chase:
            Chase_Step();
            break;
        case EnemyState::Attack:
            Attack_Step();
            break;
        case EnemyState::None:
            None_Step();
            break;
        case EnemyState::Wait:
            break;
    }
}

// Searches the scene while no hero is held and then keeps the result; returns null if there is
// none.
const PlayerController* EnemyVision::Hero() {
    if (!hero_) hero_ = scene()->FindObjectOfType<PlayerController>();
    return hero_.Get();
}

// Looks for targets first and, if the record has group_detect, for hunting fellows second. A
// positive wait_timer holds back both.
void EnemyVision::Patrol_Step() {
    if (wait_timer > 0.0f) return;
    const EnemyInfo& info = *enemy->enemyInfo;
    // Runs over a copy, so a change to the shared list cannot upset the loop.
    const std::vector<engine::Ref<VisionTarget>> targets = VisionTarget::target_list;
    // The all-round look at the hero is the same for every target: cast once, and only when
    // some target is not already seen in the cone.
    std::optional<bool> near;
    auto hero_near = [this, &near] {
        if (!near) {
            const PlayerController* hero = Hero();
            // The 360 is halved in Sees, so any direction under 180 degrees from forward passes;
            // height limits and the ray still apply.
            near = hero && CanSeeObject(hero->gameObject(), kNearDetectRange, 360.0f);
        }
        return *near;
    };
    for (const auto& target : targets) {
        VisionTarget* candidate = target.Get();
        if (!candidate || candidate == seen_character.Get()) continue;
        if (CanSeeVisionTarget(candidate) || hero_near()) {
            Attack(candidate);
            onSeeTarget.Invoke(candidate, GetSeenDistance(candidate->gameObject()));
            return;
        }
    }
    if (!info.group_detect) return;
    const std::vector<engine::Ref<EnemyVision>> others = enemy_list;
    for (const auto& other : others) {
        const EnemyVision* fellow = other.Get();
        if (!fellow || fellow == this || !fellow->enemy) continue;
        // This cheap test comes before the sight test, so no ray is cast at fellows that hunt
        // nobody.
        VisionTarget* hunted = fellow->Hunted_Target();
        if (!hunted) continue;
        // It is the fellow that has to be in view, not its target, so a hunt can spread to enemies
        // that have not seen the target themselves.
        if (!CanSeeObject(fellow->enemy->gameObject(), info.vision_range, info.vision_angle)) continue;
        Chase(hunted);
        onDetectTarget.Invoke(hunted, kGroupDetectLevel);
        return;
    }
}

// The target this enemy is after, or null outside Chase and Attack. The followed object comes
// first; seen_character fills in when nothing is followed or the followed object has no
// VisionTarget.
VisionTarget* EnemyVision::Hunted_Target() const {
    const Enemy* owner = enemy.Get();
    if (!owner || (owner->state != EnemyState::Chase && owner->state != EnemyState::Attack)) return nullptr;
    if (owner->follow_target)
        if (VisionTarget* followed = owner->follow_target->GetComponent<VisionTarget>()) return followed;
    return seen_character.Get();
}

void EnemyVision::Voice_Follow_Step() {
    Enemy* owner = enemy.Get();
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->patrol_speed = owner->enemyInfo->run_speed;
    if (VisionTarget* target = CanSeeAnyVisionTarget()) Attack(target);
    if (owner->HasReachedTarget()) Change_State_To_Patroling();
}

void EnemyVision::Chase_Step() {
    Enemy* owner = enemy.Get();
    const EnemyInfo& info = *owner->enemyInfo;
    VisionTarget* target = seen_character.Get();
    const bool seen = CanSeeVisionTarget(target);
    // Grows while the target is out of sight and shrinks while it is seen, never below zero: 2
    // seconds unseen and then half a second seen leave 1.5.
    vision_timer = std::max(0.0f, vision_timer + (seen ? -1.0f : 1.0f) * engine::Time::deltaTime());
    if (target) {
        const engine::GameObject* object = target->gameObject();
        // Two views are needed: the cone from the eye and a clear line from the body. Touch alone
        // is enough as well.
        const bool attackable = seen && CanSeePlayerForAttack(object, info.vision_range, kAttackHalfSpace,
                                                              owner->transform()->position());
        if (attackable || CanTouchObject(object, info.touch_range)) {
            Attack(target);
            return;
        }
    }
    // The chase lasts while state_timer is below memory_duration, 4 by default, and the target
    // still exists. Until then last_seen_pos keeps following the target, seen or not, moved to the
    // position the path finder gives.
    if (owner->state_timer < info.memory_duration && target) {
        owner->last_seen_pos = PathPointDecider::Find_Nearest_Position(target->transform()->position());
        return;
    }
    Change_State_To_Patroling();
}

void EnemyVision::Attack_Step() {
    Enemy* owner = enemy.Get();
    const EnemyInfo& info = *owner->enemyInfo;
    VisionTarget* target = seen_character.Get();
    // A gun's range replaces the vision range, so the distance at which the enemy holds an attack
    // depends on its weapon.
    const float range =
        gunController ? static_cast<float>(gunController->Get_Gun_Range()) : info.vision_range;
    const bool inReach = target && (CanSeePlayerForAttack(target->gameObject(), range, kAttackHalfSpace,
                                                          owner->transform()->position()) ||
                                    CanTouchObject(target->gameObject(), info.touch_range));
    if (inReach) {
        wait_timer = 0.0f;
        const Vector3 position = target->transform()->position();
        owner->FaceToward(position, 1.0f);
        // The enemy turns to its target at once, but fires only after kFirstShotDelay in
        // state_timer.
        if (owner->state_timer > kFirstShotDelay)
            if (EnemyAttackAndDefence* attack = enemyAttack.Get()) attack->Attack(target->transform());
        owner->last_seen_pos = position;
    } else {
        // seen_character is kept, so Chase_Step goes on with the same target; if that is gone,
        // Chase_Step returns to the patrol.
        owner->ChangeState(EnemyState::Chase);
    }
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->patrol_speed = info.run_speed;
}

// Ends the stand after a hit once state_timer passes kNoneTime. A remembered character is attacked
// without a sight test, and without the spotting sound, because the state is still None when
// Attack reads it.
void EnemyVision::None_Step() {
    Enemy* owner = enemy.Get();
    if (owner->state_timer > kNoneTime) {
        // Hit by someone it cannot fight back (a fellow enemy's stray bullet, or a shooter
        // already gone): it would stand there for good, so it patrols on instead.
        if (seen_character)
            Attack(seen_character.Get());
        else
            Change_State_To_Patroling();
    }
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->patrol_speed = owner->enemyInfo->run_speed;
}

}  // namespace game

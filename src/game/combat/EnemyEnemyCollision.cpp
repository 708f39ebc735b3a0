/*
 * Separates enemies whose bodies touch. Trigger contacts arrive on every physics step, and a timer
 * lets one through per gap. A running enemy drops its chase and heads for a blank point of the
 * level, while others pick a new patrol target and tell the other enemy to do likewise.
 */
#include "game/combat/EnemyEnemyCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyPatroling.h"
#include "game/combat/EnemyVision.h"
#include "game/level/LevelLoader.h"
#include "game/level/PathPointDecider.h"

namespace game {

void EnemyEnemyCollision::Start() {
    // The trigger sits on a child object, so the enemy's components are looked up on its parent.
    // Without a parent the references stay empty and contacts are ignored.
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    enemy = parent->gameObject()->GetComponent<Enemy>();
    enemyVision = parent->gameObject()->GetComponent<EnemyVision>();
    enemyPatroling = parent->gameObject()->GetComponent<EnemyPatroling>();
}

void EnemyEnemyCollision::FixedUpdate() {
    collisionTimer += engine::Time::fixedDeltaTime();
}

void EnemyEnemyCollision::OnTriggerStay(engine::Collider* other) {
    if (other) Check_Enemy_Enemy_Collision(other->gameObject());
}

void EnemyEnemyCollision::Check_Enemy_Enemy_Collision(engine::GameObject* obj) {
    Enemy* owner = enemy.Get();
    EnemyPatroling* patrol = enemyPatroling.Get();
    if (!obj || !owner || !patrol || !obj->CompareTag("EnemyCollisionBlocker") || collisionTimer < kBumpGap)
        return;
    // The blocker is a part of this enemy's own body too.
    if (obj->transform()->IsChildOf(owner->transform())) return;
    if (owner->state == EnemyState::Attack) return;
    // Reset only after all the filters, so touching its own blocker or bumping during an attack
    // does not use up the gap.
    collisionTimer = 0.0f;
    if (owner->state == EnemyState::Chase || owner->state == EnemyState::VoiceFollow) {
        if (EnemyVision* vision = enemyVision.Get()) vision->Change_State_To_Patroling();
        const LevelLoader* loader = LevelLoader::Inst();
        if (loader && !loader->BlankSpacePoint.empty()) {
            // The upper bound is exclusive: with 4 points the pick is 0 to 3, always a valid
            // index.
            const int pick = engine::Random::Range(0, static_cast<int>(loader->BlankSpacePoint.size()));
            patrol->targetPos = loader->BlankSpacePoint[static_cast<std::size_t>(pick)];
        }
        return;
    }
    patrol->targetPos = PathPointDecider::Find_Nearest_Position(
        PathPointDecider::Get_Ahed_Point(180.0f, kTurnAwayDistance, transform()));
    const engine::Transform* otherRoot = obj->transform()->root();
    // Change_Path leaves the other enemy's timer alone, so that one can still handle the same
    // contact itself.
    if (auto* otherBump = otherRoot->gameObject()->GetComponentInChildren<EnemyEnemyCollision>())
        otherBump->Change_Path();
}

void EnemyEnemyCollision::Change_Path() {
    if (EnemyPatroling* patrol = enemyPatroling.Get()) patrol->Set_Target_Pos();
}

}  // namespace game

/*
 * Walks an enemy from one picked destination to the next and makes it stand for a random time at
 * stop points. The waiting flag splits UpdatePatrol into a walking half and a standing half. The
 * stand is timed by the enemy's own wait_timer, which is reset here but not advanced.
 */
#include "game/combat/EnemyPatroling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/Enemy.h"
#include "game/combat/VisionCone.h"
#include "game/level/LevelLoader.h"
#include "game/level/PathPointDecider.h"

namespace game {

void EnemyPatroling::Awake() {
    enemy = GetComponent<Enemy>();
}

void EnemyPatroling::UpdatePatrol() {
    Enemy* owner = enemy.Get();
    if (!owner) return;
    if (type != EnemyPatrolType::FacingOnly && !waiting) {
        owner->MoveTo(targetPos, patrol_speed);
        owner->FaceToward(owner->GetNextTarget(), 1.0f);
        const engine::Vector3 position = owner->transform()->position();
        // Height is left out, so a destination above or below the enemy's origin can still be
        // reached.
        const float distance = engine::math::Magnitude(engine::math::Horizontal(targetPos - position));
        if (distance < kReachDistance) {
            const LevelLoader* loader = LevelLoader::Inst();
            // The search compares with ==, so the destination must equal a listed stop point;
            // lying near one is not enough.
            const bool stopPoint =
                loader && std::find(loader->EnemyStopPoint.begin(), loader->EnemyStopPoint.end(),
                                    targetPos) != loader->EnemyStopPoint.end();
            if (stopPoint) {
                waiting = true;
                owner->wait_timer = 0.0f;
                patrol_wait_time = engine::Random::Range(kMinWait, kMaxWait);
            } else {
                Set_Target_Pos();
            }
        }
    }
    // An arrival that has just set waiting passes on to here, so the sweep starts in the same
    // frame.
    if (!waiting) return;
    if (owner->wait_timer > patrol_wait_time) {
        Set_Target_Pos();
        waiting = false;
        owner->wait_timer = 0.0f;
        owner->Stop_Rotating();
    } else {
        owner->Start_Rotating();
    }
}

void EnemyPatroling::Set_Target_Pos() {
    previousPos = transform()->position();
    // A way is open when nothing that blocks the enemy's sight stands in it.
    engine::LayerMask obstacles = engine::kAllLayers;
    // An enemy without a cone below it keeps the full mask.
    if (const auto* cone = gameObject()->GetComponentInChildren<VisionCone>(true))
        obstacles = cone->obstacle_mask;
    targetPos = PathPointDecider::Get_Next_Point(transform(), obstacles);
}

}  // namespace game

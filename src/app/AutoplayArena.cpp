/*
 * Turns the state of the hero and the enemy list into one start and one result, using two flags
 * that only ever go from false to true. A missing hero counts as a dead one.
 */
#include "AutoplayArena.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/combat/Enemy.h"
#include "game/combat/PlayerController.h"

namespace app {
namespace {

bool Any_Enemy_Alive() {
    return std::any_of(game::Enemy::enemy_list.begin(), game::Enemy::enemy_list.end(), [](const auto& ref) {
        const game::Enemy* enemy = ref.Get();
        return enemy && !enemy->is_Killed && !enemy->gameObject()->IsMarkedForDestroy();
    });
}

}  // namespace

LevelEvent AutoplayArena::Look() {
    if (over_) return LevelEvent::None;
    const game::PlayerController* hero = engine::FindObjectOfType<game::PlayerController>();
    const bool heroAlive = hero && !hero->IsDie;
    if (!started_) {
        if (!heroAlive || !Any_Enemy_Alive()) return LevelEvent::None;
        started_ = true;
        return LevelEvent::Started;
    }
    // Tested before the enemies, so a hero who falls together with the last enemy has lost.
    if (!heroAlive) {
        over_ = true;
        return LevelEvent::Lost;
    }
    if (!Any_Enemy_Alive()) {
        over_ = true;
        return LevelEvent::Won;
    }
    return LevelEvent::None;
}

}  // namespace app

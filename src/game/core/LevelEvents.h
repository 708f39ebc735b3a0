#pragma once
// What happens in a running level that the screen over it shows: the level and the fight
// announce, the gameplay screen listens, and neither needs the other's folder.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::LevelEvents {

enum class Kind {
    EnemiesPlaced,   // the counter's total is known
    HeroDied,        // the game-over popup follows
    HealingStarted,  // the hero stands on a health kit
    HealingEnded,
    MineGone,  // a placed mine went away; `position` is its floor point
};

struct Event {
    Kind kind;
    engine::Vector3 position{};
};

// Called while `owner` lives.
void Listen(engine::Component* owner, std::function<void(const Event&)> listener);
void Announce(const Event& event);
// Forgets every listener (a new scene).
void Clear();

}  // namespace game::LevelEvents

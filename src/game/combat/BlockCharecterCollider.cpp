/*
 * Tells the physics once, at start, to ignore contacts between the two colliders.
 */
#include "game/combat/BlockCharecterCollider.h"

#include "engine/physics/Physics.h"

namespace game {

void BlockCharecterCollider::Start() {
    if (player && blocker) engine::Physics::IgnoreCollision(player.Get(), blocker.Get());
}

}  // namespace game

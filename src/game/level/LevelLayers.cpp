/*
 * Gives physics layers 8 to 14 their names in the engine's layer table, so that code can find a
 * layer by name.
 */
#include "game/level/LevelLayers.h"

#include "engine/physics/Physics.h"

namespace game {

void LevelLayers::Register_Names() {
    engine::Layers::SetName(kFloor, "Floor");
    engine::Layers::SetName(kWall, "Wall");
    engine::Layers::SetName(kCover, "Cover");
    engine::Layers::SetName(kPlayer, "Player");
    engine::Layers::SetName(kEnemy, "Enemy");
    engine::Layers::SetName(kBullet, "Bullet");
    engine::Layers::SetName(kEnemyBlocker, "EnemyBlocker");
}

}  // namespace game

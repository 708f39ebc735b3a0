#pragma once
// Shots, the reload and the bullet's impact on a wall.
#include "soundgen/Clip.h"

namespace soundgen {

Clip makePistol();
Clip makeSmg();
Clip makeShotgun();
Clip makeSniper();
Clip makeBow();
Clip makeLaser();
Clip makeEnemyAttack();
Clip makeReload();
Clip makeWallHit();

}  // namespace soundgen

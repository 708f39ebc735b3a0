#pragma once
// Sounds of things in the level: pickups, the mine being set, the hero's steps and death.
#include "soundgen/Clip.h"

namespace soundgen {

Clip makeCoinCollect();
Clip makeHealthCollect();
Clip makeMineSet();
Clip makePlayerDie();
// Two paces, left and right, that loop for as long as the hero walks.
Clip makeFootsteps();

}  // namespace soundgen

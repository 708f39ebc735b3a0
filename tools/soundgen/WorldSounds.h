#pragma once
// Sounds of things in the level: pickups, the mine being set, the hero's death.
#include "soundgen/Clip.h"

namespace soundgen {

Clip makeCoinCollect();
Clip makeHealthCollect();
Clip makeMineSet();
Clip makePlayerDie();

}  // namespace soundgen

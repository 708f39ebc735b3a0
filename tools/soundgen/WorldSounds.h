#pragma once
// Sounds of things in the level: pickups, the mine being set, the hero's steps, hits and death,
// and an enemy catching sight of the hero.
#include "soundgen/Clip.h"

namespace soundgen {

Clip makeCoinCollect();
Clip makeHealthCollect();
Clip makeMineSet();
Clip makePlayerDie();
// A bullet landing on the hero: short enough to sound on every hit of a burst.
Clip makePlayerHit();
// An enemy has seen the hero: a sharp two-note alarm the player learns to fear.
Clip makeEnemySpot();
// Two paces, left and right, that loop for as long as the hero walks.
Clip makeFootsteps();

}  // namespace soundgen

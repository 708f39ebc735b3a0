#pragma once

#include "SpriteWriter.h"

namespace artgen {

// Path line, smoke, alert and target marks, explosions, floor marks, health bars, pickups and the
// full-screen damage overlays.
void generateEffectArt(SpriteWriter& writer);

}  // namespace artgen

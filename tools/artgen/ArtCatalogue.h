#pragma once

#include "SpriteWriter.h"

namespace artgen {

// Every picture of the game, in a fixed order.
void generateAllArt(SpriteWriter& writer);

}  // namespace artgen

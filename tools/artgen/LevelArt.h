#pragma once

#include "SpriteWriter.h"

namespace artgen {

// Floor tiles, wall pieces of both styles with their shadows, crates and the outer wall.
void generateLevelArt(SpriteWriter& writer);

}  // namespace artgen

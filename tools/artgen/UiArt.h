#pragma once

#include "SpriteWriter.h"

namespace artgen {

// Panels, buttons, tabs, icons, bars, switches, the free-coins scale, gift and daily-reward art,
// the spinner, logo and screen backgrounds, and the hero and gun card pictures.
void generateUiArt(SpriteWriter& writer);

}  // namespace artgen

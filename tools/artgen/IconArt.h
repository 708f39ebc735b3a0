#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "SpriteWriter.h"

namespace artgen {

// Names and purposes of the UI icons, in the order they are written.
const std::vector<std::pair<std::string, std::string>>& iconList();

// One icon, outlined and with a soft drop shadow, in a square canvas.
Canvas iconCanvas(const std::string& name, int sizePx);

void generateIcons(SpriteWriter& writer);

}  // namespace artgen

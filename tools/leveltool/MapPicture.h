#pragma once
// A map drawn as text, north at the top: '+' outer wall, '#' wall, 'o' cover, '.' free,
// 'P' hero start, 'E' enemy point, 'H' health point, 's' patrol stop.
#include <string>

#include "game/level/LevelData.h"

namespace leveltool {

class MapPicture {
  public:
    static std::string Draw(const game::LevelData& level);
};

}  // namespace leveltool

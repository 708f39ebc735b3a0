#pragma once
// A map decision as one JSON line, for people and scripts that want to know what a level
// number plays without building it.
#include <string>

#include "game/level/MapDecider.h"

namespace game {

class MapChoiceText {
  public:
    // {"level":L,"type":"Single"|"Mix",... ,"T":T,"h":h}; a single map names its map and
    // orientation, a mix its axis and both maps with their orientations.
    static std::string Describe(int levelNumber, const MapChoice& choice);
};

}  // namespace game

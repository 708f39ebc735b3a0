#pragma once
// How the game's levels go, as the bot sees them on screen: a level starts with each fresh
// gameplay screen, is won when the level-complete popup opens and lost when the game-over
// popup does. Each screen or popup object counts once.
#include "AutoplayReport.h"

namespace app {

class AutoplayLevels {
  public:
    // What changed since the last look; at most one thing per look.
    LevelEvent Look();

  private:
    int gamePlayScreen_ = 0;
    int completePopup_ = 0;
    int gameOverPopup_ = 0;
};

}  // namespace app

#pragma once
// How a `--arena` fight goes for the bot: it starts once the hero and the enemies stand in the
// level, is won when no enemy is left alive and lost when the hero dies. The arena has no
// screens or popups, so the pilot does all the touching.
#include "AutoplayReport.h"

namespace app {

class AutoplayArena {
  public:
    // What changed since the last look: Started once, then Won or Lost once.
    LevelEvent Look();

  private:
    bool started_ = false;
    bool over_ = false;
};

}  // namespace app

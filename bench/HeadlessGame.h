#pragma once
// What every benchmark that plays the real game headless sets up first: the silent sound driver
// (sounds keep their timing), the assets folder ($ZANDREL_ASSETS, else ./assets, as scripts/bench
// runs from the source tree), the output size, and the characters' picture swaps as in the game.
#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiAnimationBindings.h"

namespace bench {

inline void Set_Up_Headless_Game(int width, int height) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* assets = std::getenv("ZANDREL_ASSETS");
    engine::Resources::SetRoot(assets ? assets : "assets");
    engine::Screen::SetSize(width, height);
    engine::UiAnimationBindings::RegisterPresentationBindings();
}

}  // namespace bench

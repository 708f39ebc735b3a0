#pragma once
// The bot's way through the game's screens: it closes test ads once they allow it, presses
// the way onward on whatever popup is on top (next level, retry, no thanks, skip, resume, no,
// close), Play on the home screen, and the countdown's skip once the pilot has nothing left
// to pick up. When a purchase is worth making it goes home from a finished level instead and
// shops on the selection screen first (AutoplayShop). Buttons are found by their object names
// and tapped at their centre on screen, and only once they have sat still where a press
// reaches them (popups pop in).
#include <string_view>
#include <vector>

#include "AutoplayFinger.h"
#include "AutoplayPresser.h"
#include "AutoplayShop.h"

namespace app {

class AutoplayFlow {
  public:
    // The buttons pressed on a popup, the first present one wins.
    static const std::vector<std::string_view>& Popup_Buttons();

    // One frame. True while the screens have the finger (the pilot keeps off); pilotIdle says
    // the hero has nothing left to do in a won level.
    bool Step(AutoplayFinger& finger, double time, bool pilotIdle);

  private:
    AutoplayPresser presser_;
    AutoplayShop shop_;
};

}  // namespace app

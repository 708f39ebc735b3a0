#pragma once
// The bot's way through the game's screens: it closes test ads once they allow it, presses
// the way onward on whatever popup is on top (next level, retry, no thanks, skip, resume, no,
// close), Play on the home screen, and the countdown's skip once the pilot has nothing left
// to pick up. Buttons are found by their object names and tapped at their centre on screen,
// and only once they have sat still where a press reaches them (popups pop in).
#include <string_view>
#include <vector>

#include "AutoplayFinger.h"
#include "engine/core/GameObject.h"

namespace app {

class AutoplayFlow {
  public:
    // A button must be reachable this long before it is pressed.
    static constexpr double kSettle = 0.4;
    // Taps on the UI at least this far apart.
    static constexpr double kTapSpacing = 0.5;

    // The buttons pressed on a popup, the first present one wins.
    static const std::vector<std::string_view>& Popup_Buttons();

    // One frame. True while the screens have the finger (the pilot keeps off); pilotIdle says
    // the hero has nothing left to do in a won level.
    bool Step(AutoplayFinger& finger, double time, bool pilotIdle);

  private:
    // Taps the first named button under root once it has settled; true when one is there.
    bool Press(AutoplayFinger& finger, const engine::GameObject& root,
               const std::vector<std::string_view>& names, double time);

    int candidate_ = 0;
    double candidateSince_ = 0.0;
    double lastTap_ = -1.0e9;
};

}  // namespace app

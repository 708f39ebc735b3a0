#pragma once
// How the bot presses a UI element: only once it has sat where a press reaches it for a
// moment (popups pop in, lists glide), and never two taps in quick succession.
#include <optional>
#include <string_view>
#include <vector>

#include "AutoplayFinger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace app {

class AutoplayPresser {
  public:
    // A button must be reachable this long before it is pressed.
    static constexpr double kSettle = 0.4;
    // Taps on the UI at least this far apart.
    static constexpr double kTapSpacing = 0.5;

    // Taps the first active button under root (root included) named in `names`; true when one
    // is there, pressed or still settling.
    bool Press(AutoplayFinger& finger, const engine::GameObject& root,
               const std::vector<std::string_view>& names, double time);
    // Taps the element at `at` (else its centre) once it has settled there; false when the
    // press would not reach it.
    bool Press_Element(AutoplayFinger& finger, const engine::GameObject& element, double time,
                       std::optional<engine::Vector2> at = std::nullopt);

    // The first active button under root (root included) with the name, depth first.
    static const engine::GameObject* Find_Button(const engine::GameObject& root, std::string_view name);

  private:
    int candidate_ = 0;
    double candidateSince_ = 0.0;
    engine::Vector2 candidateAt_{0.0f};
    double lastTap_ = -1.0e9;
};

}  // namespace app

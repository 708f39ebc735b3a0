#pragma once
// The bot's finger on the glass: it presses, moves and lifts the primary pointer through the
// engine's input feed, exactly as a player's finger or the mouse does, so the UI's routing and
// the hero's steering see nothing special. Positions are output pixels, bottom-left origin.
#include <optional>

#include "engine/core/Math.h"

namespace app {

class AutoplayFinger {
  public:
    // Down this frame, up the next: a tap.
    void Tap(const engine::Vector2& at);
    // Down now and held; Slide moves the held finger, Lift ends the touch.
    void Press(const engine::Vector2& at);
    void Slide(const engine::Vector2& to);
    void Lift();

    bool held() const { return held_; }
    // Where the finger is (or was last).
    const engine::Vector2& position() const { return position_; }
    // Whether a touch is still being played out (a tap waiting for its release).
    bool busy() const { return pending_.has_value() || tapping_; }

    // The frame's events, once per frame from the input phase.
    void Feed();

  private:
    enum class Move { Press, Slide, Lift };
    struct Pending {
        Move move;
        engine::Vector2 at{0.0f};
    };

    std::optional<Pending> pending_;
    engine::Vector2 position_{0.0f};
    bool held_ = false;
    bool tapping_ = false;  // the press of a tap went out; its lift goes next frame
};

}  // namespace app

#include "AutoplayFinger.h"

#include "engine/input/Input.h"

namespace app {

void AutoplayFinger::Tap(const engine::Vector2& at) {
    pending_ = Pending{Move::Press, at};
    tapping_ = true;
}

void AutoplayFinger::Press(const engine::Vector2& at) {
    pending_ = Pending{Move::Press, at};
    tapping_ = false;
}

void AutoplayFinger::Slide(const engine::Vector2& to) {
    if (held_ && !tapping_) pending_ = Pending{Move::Slide, to};
}

void AutoplayFinger::Lift() {
    if (held_) pending_ = Pending{Move::Lift, position_};
}

void AutoplayFinger::Feed() {
    if (!pending_) {
        // A tap is held for exactly one frame, so the press is seen before the release.
        if (tapping_ && held_) {
            engine::Input::PointerReleased(position_);
            held_ = false;
        }
        tapping_ = false;
        return;
    }
    const Pending move = *pending_;
    pending_.reset();
    switch (move.move) {
        case Move::Press:
            // A press while already down would not read as a new press: lift first, press next frame.
            if (held_) {
                engine::Input::PointerReleased(position_);
                held_ = false;
                pending_ = move;
                return;
            }
            position_ = move.at;
            engine::Input::PointerPressed(position_);
            held_ = true;
            break;
        case Move::Slide:
            position_ = move.at;
            engine::Input::PointerMoved(position_);
            break;
        case Move::Lift:
            engine::Input::PointerReleased(position_);
            held_ = false;
            break;
    }
}

}  // namespace app

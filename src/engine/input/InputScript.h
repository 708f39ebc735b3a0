#pragma once
// Scripted input for headless and windowed runs: timed taps, drags and key presses. One
// action per line, '#' starts a comment, times in seconds of game time, positions in pixels
// of the 1080 x 1920 reference screen with the origin at the top left (as in a screenshot):
//   tap  AT X Y [HOLD]                     press at (X, Y), release HOLD s later (default 0.05)
//   drag AT X1 Y1 X2 Y2 DURATION           press at the start, move evenly, release at the end
//   key  AT NAME [HOLD]                    NAME: escape (also back), space, return, f1, f2, f12
// Positions scale to the actual output size on each axis. A release always comes at least
// one frame after its press, so every press is seen as held.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputScript final : public InputSource {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    // No action starts or lasts past an hour of game time: a headless run plays every frame
    // up to the script's end, and a typo such as 1e9 would keep it busy for days.
    static constexpr double kMaxSeconds = 3600.0;

    // nullopt with `error` naming the line when the text does not parse.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);

    void Feed(double time) override;
    bool finished() const;
    double endTime() const;

  private:
    enum class Kind { Tap, Drag, Key };
    struct Action {
        Kind kind;
        double at;
        double duration;  // hold time for taps and keys
        Vector2 from{0.0f};
        Vector2 to{0.0f};
        KeyCode key = KeyCode::Unknown;
        bool pressed = false;
        bool done = false;
    };
    static Vector2 ToOutput(const Vector2& reference);

    std::vector<Action> actions_;
};

}  // namespace engine

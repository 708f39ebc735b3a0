#pragma once
// `zandrel --autoplay`: a bot that plays through the real input path. It is one more input
// source of the scene: each frame, in the input phase, it looks at the game, decides, and
// presses, slides or lifts its finger like a player would. In an arena it only fights; in the
// game it also taps its way through the home screen, the level end and the popups.
#include <optional>
#include <string>

#include "AutoplayArena.h"
#include "AutoplayFinger.h"
#include "AutoplayFlow.h"
#include "AutoplayGoal.h"
#include "AutoplayLevels.h"
#include "AutoplayPilot.h"
#include "AutoplayReport.h"
#include "engine/input/InputSource.h"

namespace app {

class Autoplay final : public engine::InputSource {
  public:
    enum class Mode { Arena, Game };
    // The run goes on this long after its last level ended, so that the level's pay-out lands.
    static constexpr double kWindDown = 1.0;
    // Game time a level may take, or the screens between two levels, before the run is called
    // off: whatever holds the level up, a stuck run must not go on for ever.
    static constexpr double kLevelCap = 600.0;

    Autoplay(Mode mode, AutoplayGoal goal) : mode_(mode), goal_(goal) {}
    Autoplay(Mode mode, int levels) : Autoplay(mode, AutoplayGoal{levels, std::nullopt}) {}

    void Feed(double time) override;
    bool finished() const { return doneAt_ && time_ >= *doneAt_ + kWindDown; }
    // The run was called off by the cap.
    bool stalled() const { return stalled_; }
    const AutoplayReport& report() const { return report_; }
    const AutoplayPilot& pilot() const { return pilot_; }

  private:
    void Watch();
    void Act(double time);

    Mode mode_;
    AutoplayGoal goal_;
    AutoplayFinger finger_;
    AutoplayPilot pilot_;
    AutoplayArena arena_;
    AutoplayLevels rounds_;
    AutoplayFlow flow_;
    AutoplayReport report_;
    bool begun_ = false;
    bool stalled_ = false;
    double time_ = 0.0;
    double lastLevelEventAt_ = 0.0;
    std::optional<double> doneAt_;
};

}  // namespace app

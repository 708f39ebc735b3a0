#pragma once
// The bot's hands on the fight. Each frame it reads the level (the hero, the living enemies,
// kits and coins, paths on the navigation mesh, lines of sight), lets AutoplayTactics pick
// what to do, and turns that into touches on the play area: a tap on the chosen enemy when it
// is on screen (the hero then walks to it and fires by itself once it sees it), else a drag
// along the path towards it, a drag right up to a target that stops losing health, and drags
// to kits and coins.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AutoplayFinger.h"
#include "AutoplayTactics.h"
#include "engine/core/Math.h"

namespace game {
class PlayerController;
}

namespace app {

class AutoplayPilot {
  public:
    // Seconds between decisions; touches follow the decided goal every frame in between.
    static constexpr double kDecisionPeriod = 0.25;
    // A new tap on the same enemy no sooner than this after the last one.
    static constexpr double kRetapPeriod = 0.6;
    // A coin not picked up after this long is given up (it may lie where the hero cannot
    // stand); a kit gets longer, for the walk there and its healing.
    static constexpr double kCoinPatience = 8.0;
    static constexpr double kHealPatience = 20.0;
    // A target whose health has not dropped for this long (hits that miss, a standoff across
    // a gap) is walked up to for a while, then tapped again.
    static constexpr double kStallSeconds = 8.0;
    static constexpr double kPressInSeconds = 2.5;
    // A target still unhurt after this many such walks (it may stand where the hero can
    // neither see it nor get closer, half inside a wall) is left alone this long while other
    // enemies remain.
    static constexpr int kPressInsBeforeLeaving = 2;
    static constexpr double kLeaveAloneSeconds = 45.0;
    // A coin that has not gone this long after the hero got there is out of its reach.
    static constexpr double kCoinLinger = 1.0;
    // The hero counts as under fire this long after it last lost health.
    static constexpr double kUnderFireSeconds = 3.0;
    // Close enough to a kit or coin to stop pressing; a hero that has stopped counts as there
    // within the reach of a tap (taps send it to the centre of the nearest free cell).
    static constexpr float kArrived = 1.5f;
    static constexpr float kTapReach = 3.6f;
    // Spacing of the points tried along a path when looking for one on screen.
    static constexpr float kPathStep = 1.0f;

    void Step(AutoplayFinger& finger, double time);
    const Plan& plan() const { return plan_; }
    // What the bot sees of the level now, in words: for a run that has to be called off.
    std::string Describe() const;

  private:
    Situation Read_Situation(const game::PlayerController& hero, double time);
    void Decide(const game::PlayerController& hero, double time);
    void Attack(AutoplayFinger& finger, const game::PlayerController& hero, double time);
    // True while the hero should walk up to the target instead of shooting from where it is.
    bool Pressing_In(int foe, float health, double time);
    bool Arrived(const game::PlayerController& hero) const;
    void Go_To(AutoplayFinger& finger, const game::PlayerController& hero, const engine::Vector3& goal);
    // The farthest point along the path to goal that a press on the play area can name.
    std::optional<engine::Vector2> Touch_Towards(const engine::Vector3& hero,
                                                 const engine::Vector3& goal) const;

    Plan plan_;
    double planSince_ = 0.0;
    double nextDecision_ = 0.0;
    double lastTap_ = -1.0e9;
    std::set<int> givenUp_;
    std::map<int, double> leftAlone_;  // enemy, until when
    int pressIns_ = 0;
    int progressFoe_ = 0;
    float progressHealth_ = 0.0f;
    double progressSince_ = 0.0;
    double pressInUntil_ = -1.0;
    // When the hero reached the pickup it goes for; negative until then.
    double arrivedAt_ = -1.0;
    float nudge_ = 1.0f;  // pixels, alternating in sign
    float lastHealth_ = 0.0f;
    double lastHitAt_ = -1.0e9;
};

}  // namespace app

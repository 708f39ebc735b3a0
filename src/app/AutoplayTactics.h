#pragma once
// What the bot's hero should do next, decided from plain facts about the fight: heal at a kit
// away from the enemies when hurt (unless a nearly dead target is about to fall), top up
// between fights, otherwise go for the enemy that is cheapest to beat (near, in sight, and weak:
// every duel costs health, a long one against a tough enemy the most), pick up coins lying
// close by or once no enemy is left, else wait. No scene
// access here, so the rules can be checked with made-up fights.
#include <vector>

#include "engine/core/Math.h"

namespace app {

// Something the hero could go to; `id` tells the same thing apart from one decision to the next.
struct TacticsItem {
    int id = 0;
    engine::Vector3 position{0.0f};
    float pathLength = 0.0f;  // along the navigation mesh from the hero
};

struct TacticsFoe {
    int id = 0;
    engine::Vector3 position{0.0f};
    float pathLength = 0.0f;
    bool inSight = false;  // a clear line from the hero, within gun range
    float health = 0.0f;   // what it takes to bring it down
};

struct Situation {
    float healthFraction = 1.0f;
    std::vector<TacticsFoe> foes;    // reachable, living enemies
    std::vector<TacticsItem> kits;   // reachable, unused health kits
    std::vector<TacticsItem> coins;  // reachable coins not yet picked up
    bool underFire = false;          // the hero lost health a moment ago
};

struct Plan {
    enum class Kind { Wait, Attack, Heal, Collect };
    Kind kind = Kind::Wait;
    int id = 0;
    engine::Vector3 goal{0.0f};

    bool Same(const Plan& other) const { return kind == other.kind && id == other.id; }
};

class AutoplayTactics {
  public:
    // Below this the hero leaves a fight for a kit; once there it stays until this much is back.
    static constexpr float kLowHealth = 0.45f;
    static constexpr float kHealedHealth = 0.9f;
    // Between fights (no enemy in sight or shooting) it tops up below this.
    static constexpr float kTopUpHealth = 0.7f;
    // A target in sight with this little health left is finished off rather than left.
    static constexpr float kFinishHealth = 30.0f;
    // A kit with an enemy this close is no place to stand and heal.
    static constexpr float kKitDanger = 12.0f;
    // An enemy in sight counts as this much nearer than its path says.
    static constexpr float kInSightBonus = 15.0f;
    // Each point of an enemy's health counts as this much more path to walk.
    static constexpr float kHealthCost = 0.3f;
    // Another enemy must be this much cheaper before the hero switches away from its target.
    static constexpr float kSwitchMargin = 10.0f;
    // Coins this close are picked up on the way, unless an enemy is in sight or shooting.
    static constexpr float kCoinDetour = 10.0f;

    static Plan Choose(const Situation& situation, const Plan& current);

  private:
    static const TacticsFoe* Best_Foe(const Situation& situation, const Plan& current);
    static const TacticsItem* Nearest(const std::vector<TacticsItem>& items, const Plan& current,
                                      Plan::Kind kind);
    static bool Wants_Healing(const Situation& situation, const Plan& current);
    static std::vector<TacticsItem> Safe_Kits(const Situation& situation);
};

}  // namespace app

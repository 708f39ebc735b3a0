/*
 * Turns a snapshot of the fight into one Plan, with no memory beyond the previous Plan passed in.
 * Choose tries healing first, then a close coin, then an enemy, then any coin, and otherwise
 * waits. The previous Plan makes decisions sticky: Best_Foe, Nearest and Wants_Healing lean
 * towards what the hero is already doing.
 */
#include "AutoplayTactics.h"

#include <algorithm>

namespace app {
namespace {

// Lower is better, and the result may be negative. A foe in sight at path 20 with 50 health costs
// 20 - 15 + 15 = 20.
float Cost(const TacticsFoe& foe) {
    return foe.pathLength - (foe.inSight ? AutoplayTactics::kInSightBonus : 0.0f) +
           foe.health * AutoplayTactics::kHealthCost;
}

Plan Plan_For(Plan::Kind kind, int id, const engine::Vector3& goal) {
    Plan plan;
    plan.kind = kind;
    plan.id = id;
    plan.goal = goal;
    return plan;
}

}  // namespace

const TacticsFoe* AutoplayTactics::Best_Foe(const Situation& situation, const Plan& current) {
    const TacticsFoe* best = nullptr;
    const TacticsFoe* held = nullptr;
    for (const TacticsFoe& foe : situation.foes) {
        if (!best || Cost(foe) < Cost(*best)) best = &foe;
        if (current.kind == Plan::Kind::Attack && foe.id == current.id) held = &foe;
    }
    // Switching targets back and forth would walk the hero in circles.
    if (held && best && Cost(*held) <= Cost(*best) + kSwitchMargin) return held;
    return best;
}

const TacticsItem* AutoplayTactics::Nearest(const std::vector<TacticsItem>& items, const Plan& current,
                                            Plan::Kind kind) {
    const TacticsItem* best = nullptr;
    for (const TacticsItem& item : items) {
        // The item already being fetched wins whatever its distance, so a nearer one does not turn
        // the hero round midway.
        if (current.kind == kind && item.id == current.id) return &item;
        if (!best || item.pathLength < best->pathLength) best = &item;
    }
    return best;
}

bool AutoplayTactics::Wants_Healing(const Situation& situation, const Plan& current) {
    // With every enemy down the level is won: health no longer matters.
    if (situation.foes.empty()) return false;
    const float health = situation.healthFraction;
    // The gap between the two limits stops dithering: a hero that set off at 0.44 keeps healing up
    // to 0.9, even under fire.
    if (current.kind == Plan::Kind::Heal) return health < kHealedHealth;
    const bool foeInSight = std::any_of(situation.foes.begin(), situation.foes.end(),
                                        [](const TacticsFoe& f) { return f.inSight; });
    if (!foeInSight && !situation.underFire) return health < kTopUpHealth;
    // At 0.4 health the hero fights on if its target is in sight with 25 health left, but leaves
    // if it has 31.
    const bool finishing =
        current.kind == Plan::Kind::Attack &&
        std::any_of(situation.foes.begin(), situation.foes.end(), [&](const TacticsFoe& f) {
            return f.id == current.id && f.inSight && f.health <= kFinishHealth;
        });
    return health < kLowHealth && !finishing;
}

std::vector<TacticsItem> AutoplayTactics::Safe_Kits(const Situation& situation) {
    std::vector<TacticsItem> safe;
    for (const TacticsItem& kit : situation.kits) {
        const bool guarded =
            std::any_of(situation.foes.begin(), situation.foes.end(), [&](const TacticsFoe& f) {
                return engine::math::Magnitude(engine::math::Horizontal(f.position - kit.position)) <
                       kKitDanger;
            });
        if (!guarded) safe.push_back(kit);
    }
    return safe;
}

Plan AutoplayTactics::Choose(const Situation& situation, const Plan& current) {
    if (Wants_Healing(situation, current)) {
        // Nearest returns a pointer into this list, so the list needs a name and must outlive the
        // use of the kit. When no kit qualifies, the hero falls through to the choices below
        // despite its low health.
        const std::vector<TacticsItem> kits = Safe_Kits(situation);
        if (const TacticsItem* kit = Nearest(kits, current, Plan::Kind::Heal))
            return Plan_For(Plan::Kind::Heal, kit->id, kit->position);
    }

    const bool foeInSight = std::any_of(situation.foes.begin(), situation.foes.end(),
                                        [](const TacticsFoe& f) { return f.inSight; });
    const TacticsItem* coin = Nearest(situation.coins, current, Plan::Kind::Collect);
    const bool coinOnTheWay = coin && coin->pathLength < kCoinDetour && !foeInSight && !situation.underFire;
    if (const TacticsFoe* foe = Best_Foe(situation, current); foe && !coinOnTheWay)
        return Plan_For(Plan::Kind::Attack, foe->id, foe->position);
    if (coin) return Plan_For(Plan::Kind::Collect, coin->id, coin->position);
    return Plan{};
}

}  // namespace app

/*
 * Checks the choice of the hero's next move: made-up foes, kits and coins go into Choose together
 * with the current plan, and the kind, id and goal of the new plan come out. The current plan
 * matters because a target already chosen is held against slightly better ones. Positions and path
 * lengths are plain numbers, so no scene is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoplayTactics.h"

using app::AutoplayTactics;
using app::Plan;
using app::Situation;
using app::TacticsFoe;
using app::TacticsItem;

namespace {

// Foes lie along x and items along z, as far out as their path is long, so the gap between them
// can be worked out: a foe at 10 and a kit at 5 are about 11.2 apart.
TacticsFoe Foe(int id, float path, bool inSight = false, float health = 50.0f) {
    return {id, {path, 0.0f, 0.0f}, path, inSight, health};
}
TacticsItem Item(int id, float path) {
    return {id, {0.0f, 0.0f, path}, path};
}

Plan Current(Plan::Kind kind, int id) {
    Plan plan;
    plan.kind = kind;
    plan.id = id;
    return plan;
}

struct Case {
    std::string what;
    // Its braces hold the health fraction, foes, kits and coins in that order, then an optional
    // flag for being shot at.
    Situation situation;
    Plan current;
    Plan::Kind kind;
    // Wait has no target, and its id is expected to be 0.
    int id;
};

}  // namespace

// Some rows bracket a limit from both sides: a held target at 25 is kept against one at 20, but at
// 45 it is dropped; a heal under way goes on at 0.8 health and ends at 0.95. Path length is
// weighed with sight and health, so a foe in sight at 30 beats a hidden one at 20, and one with 50
// health at 35 beats one with 165 at 20.
TEST(AutoplayTactics, ChoosesWhatTheHeroDoesNext) {
    const Plan none;
    const std::vector<Case> cases = {
        {"nothing left: wait", {1.0f, {}, {}, {}}, none, Plan::Kind::Wait, 0},
        {"the nearer enemy", {1.0f, {Foe(1, 40.0f), Foe(2, 20.0f)}, {}, {}}, none, Plan::Kind::Attack, 2},
        {"one in sight beats a slightly nearer one",
         {1.0f, {Foe(1, 20.0f), Foe(2, 30.0f, true)}, {}, {}},
         none,
         Plan::Kind::Attack,
         2},
        {"a weak one a little farther before a tough one",
         {1.0f, {Foe(1, 20.0f, false, 165.0f), Foe(2, 35.0f, false, 50.0f)}, {}, {}},
         none,
         Plan::Kind::Attack,
         2},
        {"a tough one much nearer still first",
         {1.0f, {Foe(1, 10.0f, true, 165.0f), Foe(2, 80.0f, false, 50.0f)}, {}, {}},
         none,
         Plan::Kind::Attack,
         1},
        {"keeps its target against a little cheaper one",
         {1.0f, {Foe(1, 25.0f), Foe(2, 20.0f)}, {}, {}},
         Current(Plan::Kind::Attack, 1),
         Plan::Kind::Attack,
         1},
        {"switches to a much cheaper one",
         {1.0f, {Foe(1, 45.0f), Foe(2, 20.0f)}, {}, {}},
         Current(Plan::Kind::Attack, 1),
         Plan::Kind::Attack,
         2},
        {"hurt: to the nearest kit",
         {0.3f, {Foe(1, 10.0f, true)}, {Item(7, 50.0f), Item(8, 30.0f)}, {}},
         none,
         Plan::Kind::Heal,
         8},
        {"hurt without a kit: fights on", {0.3f, {Foe(1, 10.0f)}, {}, {}}, none, Plan::Kind::Attack, 1},
        {"not hurt enough to leave a fight",
         {0.6f, {Foe(1, 10.0f, true)}, {Item(7, 40.0f)}, {}},
         none,
         Plan::Kind::Attack,
         1},
        {"tops up between fights", {0.6f, {Foe(1, 30.0f)}, {Item(7, 40.0f)}, {}}, none, Plan::Kind::Heal, 7},
        {"finishes a nearly dead target first",
         {0.3f, {Foe(1, 10.0f, true, 20.0f)}, {Item(7, 40.0f)}, {}},
         Current(Plan::Kind::Attack, 1),
         Plan::Kind::Attack,
         1},
        {"no healing beside an enemy",
         {0.3f, {Foe(1, 10.0f, true)}, {Item(7, 5.0f)}, {}},
         none,
         Plan::Kind::Attack,
         1},
        {"healing goes on until nearly full",
         {0.8f, {Foe(1, 10.0f)}, {Item(7, 40.0f)}, {}},
         Current(Plan::Kind::Heal, 7),
         Plan::Kind::Heal,
         7},
        {"healed: back to the fight",
         {0.95f, {Foe(1, 10.0f)}, {Item(7, 40.0f)}, {}},
         Current(Plan::Kind::Heal, 7),
         Plan::Kind::Attack,
         1},
        {"a coin close by first", {1.0f, {Foe(1, 30.0f)}, {}, {Item(5, 6.0f)}}, none, Plan::Kind::Collect, 5},
        {"no coin while shot at",
         {1.0f, {Foe(1, 30.0f)}, {}, {Item(5, 6.0f)}, true},
         none,
         Plan::Kind::Attack,
         1},
        {"no topping up while shot at",
         {0.6f, {Foe(1, 30.0f)}, {Item(7, 40.0f)}, {}, true},
         none,
         Plan::Kind::Attack,
         1},
        {"no coin while an enemy is in sight",
         {1.0f, {Foe(1, 30.0f, true)}, {}, {Item(5, 6.0f)}},
         none,
         Plan::Kind::Attack,
         1},
        {"far coins wait for the fight's end",
         {1.0f, {Foe(1, 30.0f)}, {}, {Item(5, 40.0f)}},
         none,
         Plan::Kind::Attack,
         1},
        {"all enemies down: no healing", {0.2f, {}, {Item(7, 10.0f)}, {}}, none, Plan::Kind::Wait, 0},
        {"all enemies down: the coins",
         {1.0f, {}, {}, {Item(5, 40.0f), Item(6, 25.0f)}},
         none,
         Plan::Kind::Collect,
         6},
        {"stays on the coin it goes for",
         {1.0f, {}, {}, {Item(5, 40.0f), Item(6, 25.0f)}},
         Current(Plan::Kind::Collect, 5),
         Plan::Kind::Collect,
         5},
    };
    for (const Case& c : cases) {
        const Plan plan = AutoplayTactics::Choose(c.situation, c.current);
        // A failed expectation doesn't stop the loop, so the later rows still run, and the row's
        // text tells which one failed.
        EXPECT_EQ(plan.kind, c.kind) << c.what;
        EXPECT_EQ(plan.id, c.id) << c.what;
    }
}

TEST(AutoplayTactics, GoalIsWhereTheChosenThingIs) {
    Situation situation;
    situation.foes = {Foe(1, 12.0f)};
    EXPECT_EQ(AutoplayTactics::Choose(situation, Plan{}).goal, engine::Vector3(12.0f, 0.0f, 0.0f));
    // The foe stays while health drops to 0.2, so the goal has to move from x = 12 to the kit at z
    // = 9. That kit is 15 away from the foe; the table refuses one about 11.2 from a foe in sight.
    situation.healthFraction = 0.2f;
    situation.kits = {Item(4, 9.0f)};
    EXPECT_EQ(AutoplayTactics::Choose(situation, Plan{}).goal, engine::Vector3(0.0f, 0.0f, 9.0f));
}

/*
 * Checks the price arithmetic of the selection screen: an upgrade costs the base plus a tenth of
 * it per current level, an unlock costs the plain base, and level five ends the upgrades.
 */
#include "game/progression/SelectionPricing.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SelectionPricingTest, UpgradePriceAddsATenthOfTheBasePerLevel) {
    struct Case {
        int base;
        int prices[4];
    };
    // Base 250 at level 3 gives 250 + 3 * 25 = 325.
    for (const Case& c : {Case{200, {220, 240, 260, 280}}, Case{250, {275, 300, 325, 350}}})
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(SelectionPricing::UpgradePrice(c.base, level), c.prices[level - 1])
                << "base " << c.base << " level " << level;
    EXPECT_EQ(SelectionPricing::UnlockPrice(250), 250);
}

TEST(SelectionPricingTest, LevelFiveIsTheCap) {
    EXPECT_FALSE(SelectionPricing::IsFullyUpgraded(1));
    EXPECT_FALSE(SelectionPricing::IsFullyUpgraded(4));
    EXPECT_TRUE(SelectionPricing::IsFullyUpgraded(5));
    EXPECT_EQ(SelectionPricing::kMaxLevel, 5);
}

}  // namespace
}  // namespace game

/*
 * Turns an item's base price and level into coin prices and decides when upgrading ends.
 */
#include "game/progression/SelectionPricing.h"

namespace game::SelectionPricing {

int UnlockPrice(int upgradePrice) {
    return upgradePrice;
}

int UpgradePrice(int upgradePrice, int level) {
    const float base = static_cast<float>(upgradePrice);
    return static_cast<int>(static_cast<float>(level) / 10.0f * base + base);
}

bool IsFullyUpgraded(int level) {
    // Level 4 can still upgrade; 5 cannot.
    return level > kMaxLevel - 1;
}

}  // namespace game::SelectionPricing

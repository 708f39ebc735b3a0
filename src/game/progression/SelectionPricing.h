#pragma once
// The coin rules of the hero and gun catalogue, shared by the selection cards and the gift
// popup: what unlocking costs, what the next upgrade costs and where upgrading stops.
namespace game::SelectionPricing {

// Levels run from 1 to 5: four upgrades at most.
inline constexpr int kMaxLevel = 5;

// Unlocking costs the item's base price.
int UnlockPrice(int upgradePrice);
// Each level adds a tenth of the base price: (level / 10) * base + base, in single precision
// and truncated, so a base of 200 costs 220, 240, 260, 280 from levels 1 to 4.
int UpgradePrice(int upgradePrice, int level);
bool IsFullyUpgraded(int level);

}  // namespace game::SelectionPricing

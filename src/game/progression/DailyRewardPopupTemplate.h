#pragma once
// The daily reward popup's template: seven day cards with their coin amounts, the claim
// button with its video icon, and the close button.
#include <string>
#include <vector>

namespace game {

// `amounts` are the coins of day 1 to day 7.
void RegisterDailyRewardPopupTemplate(const std::string& path, const std::vector<int>& amounts);

}  // namespace game

#pragma once
// The templates of the selection popup (one card per catalogue hero and gun) and of the
// unlock popup over it, registered under the resource paths the game manager opens them by.
#include <string>
#include <vector>

#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"

namespace game {

void RegisterSelectionScreenTemplate(const std::string& path, const std::vector<PlayerInventoryItem>& heroes,
                                     const std::vector<GunInventoryItem>& guns);
void RegisterUnlockItemPopupTemplate(const std::string& path, const std::vector<PlayerInventoryItem>& heroes,
                                     const std::vector<GunInventoryItem>& guns);

}  // namespace game

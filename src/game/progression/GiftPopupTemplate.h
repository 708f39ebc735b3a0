#pragma once
// The template of the gift popup, registered under the resource path the game manager opens
// it by. It carries one figure per catalogue gun and hero, named after it.
#include <string>
#include <vector>

#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"

namespace game {

void RegisterGiftPopupTemplate(const std::string& path, const std::vector<GunInventoryItem>& guns,
                               const std::vector<PlayerInventoryItem>& heroes);

}  // namespace game

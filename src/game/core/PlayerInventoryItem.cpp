/*
 * Forwards a catalogue hero's upgrade and unlock to the data manager by player name, and reads a
 * catalogue entry from JSON.
 */
#include "game/core/PlayerInventoryItem.h"

#include "game/core/GeneralDataManager.h"

namespace game {

void PlayerInventoryItem::Upgrade() const {
    if (GeneralDataManager* data = GeneralDataManager::Inst()) data->UpgradePlayer(playerName);
}

void PlayerInventoryItem::Unlock() const {
    if (GeneralDataManager* data = GeneralDataManager::Inst()) data->UnlockPlayer(playerName);
}

// Id and playerName are required and throw when missing; the two others keep the item's present
// values.
void from_json(const nlohmann::ordered_json& json, PlayerInventoryItem& item) {
    item.Id = json.at("Id").get<int>();
    item.playerName = json.at("playerName").get<std::string>();
    item.upgradePrice = json.value("upgradePrice", item.upgradePrice);
    item.unlockLevel = json.value("unlockLevel", item.unlockLevel);
}

}  // namespace game

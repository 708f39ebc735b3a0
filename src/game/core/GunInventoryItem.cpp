/*
 * Forwards a catalogue gun's upgrade and unlock to the data manager by item name, doing nothing
 * when no manager exists, and reads a catalogue entry from JSON.
 */
#include "game/core/GunInventoryItem.h"

#include "game/core/GeneralDataManager.h"

namespace game {

void GunInventoryItem::Upgrade() const {
    if (GeneralDataManager* data = GeneralDataManager::Inst()) data->UpgradeGun(itemName);
}

void GunInventoryItem::Unlock() const {
    if (GeneralDataManager* data = GeneralDataManager::Inst()) data->UnlockGun(itemName);
}

// A missing required key throws and leaves the item partly filled. upgradePrice and unlockLevel
// may be absent: the item then keeps its own values, 200 and 1 when freshly made.
void from_json(const nlohmann::ordered_json& json, GunInventoryItem& item) {
    item.Id = json.at("Id").get<int>();
    item.itemName = json.at("itemName").get<std::string>();
    item.type = json.at("type").get<GunInventoryItem::Type>();
    item.gunSize = json.at("gunSize").get<GunInventoryItem::GunSizeType>();
    item.upgradePrice = json.value("upgradePrice", item.upgradePrice);
    item.bullet = json.at("bullet").get<std::string>();
    item.range = json.at("range").get<int>();
    item.bulletFlash = json.at("bulletFlash").get<std::string>();
    item.unlockLevel = json.value("unlockLevel", item.unlockLevel);
}

}  // namespace game

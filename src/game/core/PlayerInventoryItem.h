#pragma once
// One hero of the catalogue, as set in the content. Its upgrade state lives in
// GeneralDataManager.playerData.
#include <nlohmann/json.hpp>
#include <string>

namespace game {

struct PlayerInventoryItem {
    int Id = 0;
    std::string playerName;
    int upgradePrice = 200;
    int unlockLevel = 1;

    // Change this hero's record in the data manager and save the hero list.
    void Upgrade() const;
    void Unlock() const;
};

void from_json(const nlohmann::ordered_json& json, PlayerInventoryItem& item);

}  // namespace game

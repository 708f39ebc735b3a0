#pragma once
// The content the scene is set up with: hero and gun catalogues with their default upgrade
// records (Content/GeneralData), the addresses the game opens (Content/GameLinks) and the
// daily reward amounts (Content/DailyReward). Missing or malformed files log and leave the
// part empty.
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"

namespace game {

struct GameLinks {
    std::string androidSupportEmail;
    std::string otherSupportEmail;
    std::string androidPrivacyPolicyUrl;
    std::string otherPrivacyPolicyUrl;
    std::string iosStoreLink;
};

struct GameContent {
    std::vector<PlayerInventoryItem> allPlayerData;
    std::vector<GunInventoryItem> allGunData;
    std::vector<PlayerProperties> playerData;
    std::vector<GunProperties> gunData;
    GameLinks links;
    std::vector<int> dailyRewardItemDatas;

    static GameContent Load();
};

}  // namespace game

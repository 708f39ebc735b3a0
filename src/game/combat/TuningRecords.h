#pragma once
// The hero and gun tuning records under "ScriptableObjects/Player/" and "ScriptableObjects/Gun/":
// the catalogue entry, plus the base values a fresh install would start the upgrade record
// with, used when the stored lists lack the item. Loaded once and shared.
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/core/GameData.h"
#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"

namespace game {

struct GunRecord {
    GunInventoryItem item;
    GunProperties base;
};

struct PlayerRecord {
    PlayerInventoryItem item;
    PlayerProperties base;
};

void from_json(const nlohmann::json& json, GunRecord& record);
void from_json(const nlohmann::json& json, PlayerRecord& record);

class TuningRecords {
  public:
    static constexpr const char* kGunFolder = "ScriptableObjects/Gun/";
    static constexpr const char* kPlayerFolder = "ScriptableObjects/Player/";

    // nullptr (and a log line) when the record is missing or malformed.
    static std::shared_ptr<GunRecord> Gun(std::string_view gunName);
    static std::shared_ptr<PlayerRecord> Player(std::string_view playerName);
};

}  // namespace game

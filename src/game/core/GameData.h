#pragma once
// The player's persistent progress and the per-hero and per-gun upgrade records. Their JSON
// forms list the members in declaration order; reading keeps the default of every member the
// text lacks, and throws nlohmann::json::exception on a member of the wrong kind.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct GameData {
    int currentLevelNumber = 1;
    std::string currentPlayerName = "Viktor";
    std::string currentGunName = "P1";
    int mineCount = 1;
    int score = 0;
    int coin = 0;
    int dailyRewardClaimedDayCount = 0;
    int moreGamesAd_Show_Count = 0;

    bool operator==(const GameData&) const = default;
};

// One upgradeable property: base value, present value and the step of each upgrade.
struct ProprertyValue {
    float min = 0.0f;
    float currentValue = 0.0f;
    float increment = 0.0f;

    void Upgrade() { currentValue += increment; }
    bool operator==(const ProprertyValue&) const = default;
};

struct PlayerProperties {
    std::string playerName = "Viktor";
    int level = 1;
    bool is_Lock = true;
    ProprertyValue health;
    ProprertyValue damage;
    ProprertyValue shield;
    ProprertyValue speed;

    void Upgrade();
    bool operator==(const PlayerProperties&) const = default;
};

struct GunProperties {
    std::string gunName = "P1";
    int level = 1;
    bool is_Lock = true;
    ProprertyValue accuracy;
    ProprertyValue damage;
    ProprertyValue firerate;

    void Upgrade();
    bool operator==(const GunProperties&) const = default;
};

void to_json(nlohmann::ordered_json& json, const GameData& data);
void from_json(const nlohmann::ordered_json& json, GameData& data);
void to_json(nlohmann::ordered_json& json, const ProprertyValue& value);
void from_json(const nlohmann::ordered_json& json, ProprertyValue& value);
void to_json(nlohmann::ordered_json& json, const PlayerProperties& player);
void from_json(const nlohmann::ordered_json& json, PlayerProperties& player);
void to_json(nlohmann::ordered_json& json, const GunProperties& gun);
void from_json(const nlohmann::ordered_json& json, GunProperties& gun);

}  // namespace game

#include "game/core/GameData.h"

namespace game {
namespace {

// Members missing from the text keep what the record already holds (its defaults).
template <class T>
void ReadIfPresent(const nlohmann::ordered_json& json, const char* name, T& field) {
    if (auto it = json.find(name); it != json.end()) it->get_to(field);
}

}  // namespace

void PlayerProperties::Upgrade() {
    ++level;
    health.Upgrade();
    speed.Upgrade();
    shield.Upgrade();
    damage.Upgrade();
}

void GunProperties::Upgrade() {
    ++level;
    accuracy.Upgrade();
    firerate.Upgrade();
    damage.Upgrade();
}

void to_json(nlohmann::ordered_json& json, const GameData& data) {
    json = nlohmann::ordered_json{{"currentLevelNumber", data.currentLevelNumber},
                                  {"currentPlayerName", data.currentPlayerName},
                                  {"currentGunName", data.currentGunName},
                                  {"mineCount", data.mineCount},
                                  {"score", data.score},
                                  {"coin", data.coin},
                                  {"dailyRewardClaimedDayCount", data.dailyRewardClaimedDayCount},
                                  {"moreGamesAd_Show_Count", data.moreGamesAd_Show_Count}};
}

void from_json(const nlohmann::ordered_json& json, GameData& data) {
    ReadIfPresent(json, "currentLevelNumber", data.currentLevelNumber);
    ReadIfPresent(json, "currentPlayerName", data.currentPlayerName);
    ReadIfPresent(json, "currentGunName", data.currentGunName);
    ReadIfPresent(json, "mineCount", data.mineCount);
    ReadIfPresent(json, "score", data.score);
    ReadIfPresent(json, "coin", data.coin);
    ReadIfPresent(json, "dailyRewardClaimedDayCount", data.dailyRewardClaimedDayCount);
    ReadIfPresent(json, "moreGamesAd_Show_Count", data.moreGamesAd_Show_Count);
}

void to_json(nlohmann::ordered_json& json, const ProprertyValue& value) {
    json = nlohmann::ordered_json{
        {"min", value.min}, {"currentValue", value.currentValue}, {"increment", value.increment}};
}

void from_json(const nlohmann::ordered_json& json, ProprertyValue& value) {
    ReadIfPresent(json, "min", value.min);
    ReadIfPresent(json, "currentValue", value.currentValue);
    ReadIfPresent(json, "increment", value.increment);
}

void to_json(nlohmann::ordered_json& json, const PlayerProperties& player) {
    json = nlohmann::ordered_json{{"playerName", player.playerName},
                                  {"level", player.level},
                                  {"is_Lock", player.is_Lock},
                                  {"health", player.health},
                                  {"damage", player.damage},
                                  {"shield", player.shield},
                                  {"speed", player.speed}};
}

void from_json(const nlohmann::ordered_json& json, PlayerProperties& player) {
    ReadIfPresent(json, "playerName", player.playerName);
    ReadIfPresent(json, "level", player.level);
    ReadIfPresent(json, "is_Lock", player.is_Lock);
    ReadIfPresent(json, "health", player.health);
    ReadIfPresent(json, "damage", player.damage);
    ReadIfPresent(json, "shield", player.shield);
    ReadIfPresent(json, "speed", player.speed);
}

void to_json(nlohmann::ordered_json& json, const GunProperties& gun) {
    json = nlohmann::ordered_json{{"gunName", gun.gunName}, {"level", gun.level},
                                  {"is_Lock", gun.is_Lock}, {"accuracy", gun.accuracy},
                                  {"damage", gun.damage},   {"firerate", gun.firerate}};
}

void from_json(const nlohmann::ordered_json& json, GunProperties& gun) {
    ReadIfPresent(json, "gunName", gun.gunName);
    ReadIfPresent(json, "level", gun.level);
    ReadIfPresent(json, "is_Lock", gun.is_Lock);
    ReadIfPresent(json, "accuracy", gun.accuracy);
    ReadIfPresent(json, "damage", gun.damage);
    ReadIfPresent(json, "firerate", gun.firerate);
}

}  // namespace game

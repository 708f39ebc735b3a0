/*
 * Converts progress and upgrade records to and from JSON and applies upgrades. The JSON library
 * finds the to_json and from_json functions by argument type, so a hero or gun record reads its
 * properties through the ProprertyValue pair. All reading goes through ReadIfPresent, whose int
 * and float overloads guard the number ranges while the template takes the other types.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

// Members missing from the text keep what the record already holds (its defaults).
template <class T>
void ReadIfPresent(const nlohmann::ordered_json& json, const char* name, T& field) {
    // get_to writes into the existing object, so a nested "health" that has only "min" keeps its
    // other two values.
    if (auto it = json.find(name); it != json.end()) it->get_to(field);
}

// A number beyond what an int holds (1e30, 2^40) saturates; converting it as it is would be
// undefined.
void ReadIfPresent(const nlohmann::ordered_json& json, const char* name, int& field) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    // A double holds every 32-bit int exactly, so both limits are precise and the clamped value
    // fits the cast.
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // Fractions are cut toward zero: 2.9 reads as 2 and -2.9 as -2. NaN is handled apart
        // because clamp would let it through.
        field = std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, kLow, kHigh));
    } else if (it->is_number_unsigned()) {
        // Parsed whole numbers without a minus sign arrive here: 2^40 becomes 2147483647.
        field = static_cast<int>(
            std::min<std::uint64_t>(it->get<std::uint64_t>(), static_cast<std::uint64_t>(kHigh)));
    } else if (it->is_number_integer()) {
        // Negative numbers arrive here: -5000000000 becomes -2147483648.
        field = static_cast<int>(std::clamp<std::int64_t>(
            it->get<std::int64_t>(), static_cast<std::int64_t>(kLow), static_cast<std::int64_t>(kHigh)));
    } else {
        // Not a number: true and false read as 1 and 0, while text, null, lists and objects throw.
        it->get_to(field);
    }
}

// A float that is not finite would spread through every upgrade; it reads as the default.
void ReadIfPresent(const nlohmann::ordered_json& json, const char* name, float& field) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    // Read as a double so that the range can be checked before narrowing; 1e39 is finite here but
    // does not fit a float.
    const double value = it->get<double>();
    if (std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max())
        field = static_cast<float>(value);
}

}  // namespace

// Raises the level and all four properties together. With currentValue 100 and increment 5, two
// upgrades give 110; min stays as it was.
void PlayerProperties::Upgrade() {
    ++level;
    health.Upgrade();
    speed.Upgrade();
    shield.Upgrade();
    damage.Upgrade();
}

// Works like the hero's upgrade, with no upper limit on the level or the values.
void GunProperties::Upgrade() {
    ++level;
    accuracy.Upgrade();
    firerate.Upgrade();
    damage.Upgrade();
}

void to_json(nlohmann::ordered_json& json, const GameData& data) {
    // These names are the stored format. If one is changed on only one side, reading finds no such
    // member and silently keeps the default.
    json = nlohmann::ordered_json{{"currentLevelNumber", data.currentLevelNumber},
                                  {"currentPlayerName", data.currentPlayerName},
                                  {"currentGunName", data.currentGunName},
                                  {"mineCount", data.mineCount},
                                  {"score", data.score},
                                  {"coin", data.coin},
                                  {"dailyRewardClaimedDayCount", data.dailyRewardClaimedDayCount},
                                  {"moreGamesAd_Show_Count", data.moreGamesAd_Show_Count}};
}

// Members are written one after another, so a throw halfway leaves the earlier ones already
// changed.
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

// The three floats are independent: nothing here ties currentValue to min or to the level.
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
    // Booleans go through the template, and the library accepts only true or false for them; a 0
    // or 1 throws.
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
    // Properties are read in place, so what a stored gun lacks comes from the record passed in.
    ReadIfPresent(json, "accuracy", gun.accuracy);
    ReadIfPresent(json, "damage", gun.damage);
    ReadIfPresent(json, "firerate", gun.firerate);
}

}  // namespace game

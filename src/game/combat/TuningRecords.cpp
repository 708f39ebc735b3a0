/*
 * Fills gun and hero records from JSON, the catalogue entry from the top level and the base values
 * from "base", and builds the resource path for each lookup.
 */
#include "game/combat/TuningRecords.h"

#include <string>

#include "engine/assets/Resources.h"

namespace game {

// The catalogue types read ordered JSON, as the content file is; the record cache reads plain.
void from_json(const nlohmann::json& json, GunRecord& record) {
    // The two JSON types differ, so the value goes through text to become an ordered one.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(json.dump());
    record.item = ordered.get<GunInventoryItem>();
    // at() throws when "base" is absent, so such a record fails to convert.
    record.base = ordered.at("base").get<GunProperties>();
}

void from_json(const nlohmann::json& json, PlayerRecord& record) {
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(json.dump());
    record.item = ordered.get<PlayerInventoryItem>();
    record.base = ordered.at("base").get<PlayerProperties>();
}

std::shared_ptr<GunRecord> TuningRecords::Gun(std::string_view gunName) {
    return engine::Resources::LoadRecord<GunRecord>(kGunFolder + std::string(gunName));
}

std::shared_ptr<PlayerRecord> TuningRecords::Player(std::string_view playerName) {
    return engine::Resources::LoadRecord<PlayerRecord>(kPlayerFolder + std::string(playerName));
}

}  // namespace game

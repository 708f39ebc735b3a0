/*
 * Loads the table all or nothing: rows are collected one by one, but a single bad entry throws and
 * discards those already read, so callers never get a partial table.
 */
#include "game/level/LevelWiseTable.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace game::LevelWiseTable {

std::vector<LevelLoader::Level_Wise_Props> Load(std::string_view resourcePath) {
    const std::string path(resourcePath);
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("enemy table not found: ", path);
        return {};
    }
    std::vector<LevelLoader::Level_Wise_Props> rows;
    try {
        for (const auto& entry : nlohmann::ordered_json::parse(text->text)) {
            LevelLoader::Level_Wise_Props row;
            // at() throws when a key is missing and get() when the type is wrong; both end in the
            // handler below.
            row.Level = entry.at("Level").get<std::string>();
            row.healthKit = entry.at("healthKit").get<int>();
            row.enemies = entry.at("enemies").get<std::vector<std::string>>();
            row.enemyCount = entry.at("enemyCount").get<int>();
            // This key is optional and counts as 0 when absent, though a value of the wrong type
            // still throws.
            row.enemyWithShield = entry.value("enemyWithShield", 0);
            rows.push_back(std::move(row));
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("enemy table ", path, " is malformed: ", e.what());
        return {};
    }
    return rows;
}

}  // namespace game::LevelWiseTable

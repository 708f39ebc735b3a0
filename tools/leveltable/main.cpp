// Writes assets/Content/LevelWiseData.json, the enemy and health-kit table for levels 1 to 400:
//
//   zandrel_leveltable <assets-dir>
//
// Each level number gets the row the curve (LevelCurve.h) gives it on the map it plays: the
// map choice is the game's own, so a mixed level's row is sized for the two maps it joins.
// Neighbouring levels with the same row share one range.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "LevelCurve.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/level/LevelDataManager.h"
#include "game/level/MapDecider.h"

namespace {

using leveltable::LevelRow;
using leveltable::MapRoom;

// The points of the map (or the two maps) level L plays; nothing when a map cannot be read.
std::optional<MapRoom> Room_Of(int level, int totalMapCount) {
    const game::MapChoice choice = game::MapDecider::Choose_Map(level, totalMapCount);
    MapRoom room;
    room.mixed = choice.type == game::LevelLoader::LevelType::Mix;
    std::vector<std::pair<int, game::LevelDataManager::LevelOrientation>> maps;
    if (room.mixed)
        for (const auto& map : choice.levels)
            maps.emplace_back(map.levelNumber, map.levelOrientation);
    else
        maps.emplace_back(choice.singleMapNumber, choice.singleOrientation);
    for (const auto& [number, orientation] : maps) {
        const auto data = game::LevelDataManager::Get_Level(number, orientation);
        if (!data) return std::nullopt;
        room.enemyPoints += static_cast<int>(data->enemyPoints.size());
        room.healthPoints += static_cast<int>(data->healthChestPoint.size());
    }
    return room;
}

nlohmann::ordered_json Json_Row(int first, int last, const LevelRow& row) {
    nlohmann::ordered_json json;
    json["Level"] = std::to_string(first) + " - " + std::to_string(last);
    json["healthKit"] = row.healthKits;
    json["enemies"] = row.Types();
    json["enemyCount"] = row.enemyCount;
    json["enemyWithShield"] = 0;
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zandrel_leveltable <assets-dir>\n";
        return 2;
    }
    engine::Resources::SetRoot(argv[1]);
    // Only orientations are drawn, and they do not change a map's points: any seed gives the
    // same table.
    engine::Random::InitState(1);
    const int total = game::MapDecider::Total_Map_Count();

    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    int first = 1;
    LevelRow open;
    for (int level = 1; level <= leveltable::kLastLevel; ++level) {
        const auto room = Room_Of(level, total);
        if (!room) {
            std::cerr << "cannot read the map of level " << level << "\n";
            return 1;
        }
        const LevelRow row = leveltable::Row_For(level, *room);
        if (level > 1 && !(row == open)) {
            rows.push_back(Json_Row(first, level - 1, open));
            first = level;
        }
        open = row;
    }
    rows.push_back(Json_Row(first, leveltable::kLastLevel, open));

    const std::filesystem::path path = std::filesystem::path(argv[1]) / "Content" / "LevelWiseData.json";
    std::ofstream out(path);
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    out << rows.dump(2) << "\n";
    std::cout << "wrote " << rows.size() << " rows to " << path << "\n";
    engine::Resources::Unload();
    return out ? 0 : 1;
}

/*
 * Writes out a finished decision without drawing or changing anything, using an ordered JSON
 * object so that the keys appear in the order they are assigned.
 */
#include "game/level/MapChoiceText.h"

#include <nlohmann/json.hpp>

namespace game {

std::string MapChoiceText::Describe(int levelNumber, const MapChoice& choice) {
    nlohmann::ordered_json line;
    line["level"] = levelNumber;
    if (choice.type == LevelLoader::LevelType::Single) {
        line["type"] = "Single";
        line["map"] = choice.singleMapNumber;
        line["orientation"] = LevelDataManager::OrientationName(choice.singleOrientation);
    } else {
        line["type"] = "Mix";
        line["axis"] = choice.axis == MixLevelDataGenerate::Axis::Horizontal ? "Horizontal" : "Vertical";
        auto maps = nlohmann::ordered_json::array();
        // Each pair of braced key and value entries becomes one JSON object, in the order the maps
        // are joined.
        for (const auto& level : choice.levels)
            maps.push_back({{"map", level.levelNumber},
                            {"orientation", LevelDataManager::OrientationName(level.levelOrientation)}});
        line["maps"] = maps;
    }
    // Written for both types; with 100 text assets these read 100 and 50.0.
    line["T"] = choice.totalMapCount;
    line["h"] = choice.half;
    return line.dump();
}

}  // namespace game

#pragma once
// One level as authored: grid size, floor and obstacle pieces, and the points where the hero,
// enemies and health kits are placed and where patrols pause. Stored as JSON inside the
// encrypted level assets; reading is tolerant (any key order, unknown keys ignored, absent
// keys keep the defaults below), writing keeps declaration order so files diff cleanly.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct VectorClass {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const VectorClass&) const = default;
};

struct ObstacleData {
    std::string name;
    VectorClass position;
    VectorClass rotation;

    bool operator==(const ObstacleData&) const = default;
};

struct FloorData {
    std::string name;
    VectorClass position;
    VectorClass scale;

    bool operator==(const FloorData&) const = default;
};

struct LevelData {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::vector<ObstacleData> obstacle;
    std::vector<FloorData> floor;
    std::vector<VectorClass> stopPoints;
    std::vector<VectorClass> enemyPoints;
    std::vector<VectorClass> healthChestPoint;
    VectorClass playerPoint;

    bool operator==(const LevelData&) const = default;
};

// Reading throws nlohmann::json::exception on a value of the wrong type (a string for a number,
// null for a list entry): such a record cannot be built, and the loader treats it as unreadable.
void from_json(const nlohmann::json& json, VectorClass& vector);
void from_json(const nlohmann::json& json, ObstacleData& obstacle);
void from_json(const nlohmann::json& json, FloorData& floor);
void from_json(const nlohmann::json& json, LevelData& level);

void to_json(nlohmann::ordered_json& json, const VectorClass& vector);
void to_json(nlohmann::ordered_json& json, const ObstacleData& obstacle);
void to_json(nlohmann::ordered_json& json, const FloorData& floor);
void to_json(nlohmann::ordered_json& json, const LevelData& level);

}  // namespace game

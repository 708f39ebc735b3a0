/*
 * Maps the level structs to and from JSON through the from_json and to_json overloads that
 * nlohmann::json finds by argument type. Reading a LevelData calls the overloads of its parts in
 * turn, and one bad value anywhere throws out of the whole read. A new field needs a line in both
 * the reader and the writer of its struct, or it is lost on a round trip.
 */
#include "game/level/LevelData.h"

namespace game {
namespace {

// Absent keys leave the field as it is; present keys must hold the right type.
template <class T>
void ReadIfPresent(const nlohmann::json& json, const char* key, T& field) {
    // A key holding null counts as present, so it throws instead of keeping the default.
    if (auto it = json.find(key); it != json.end()) it->get_to(field);
}

// A JSON number may be written as an integer or a decimal; both read into a double.
void ReadNumber(const nlohmann::json& json, const char* key, double& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_number())
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not a number", &*it);
    field = it->get<double>();
}

// Looking up a key in something that is not an object just finds nothing. Without this check a
// stray number in a list of points would quietly become a point at (0, 0, 0).
void RequireObject(const nlohmann::json& json, const char* what) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, std::string(what) + " is not an object", &json);
}

}  // namespace

// A partial vector is accepted: x 5 and z -3 without y reads as (5, 0, -3) into a fresh vector.
void from_json(const nlohmann::json& json, VectorClass& vector) {
    RequireObject(json, "vector");
    ReadNumber(json, "x", vector.x);
    ReadNumber(json, "y", vector.y);
    ReadNumber(json, "z", vector.z);
}

void from_json(const nlohmann::json& json, ObstacleData& obstacle) {
    RequireObject(json, "obstacle");
    ReadIfPresent(json, "name", obstacle.name);
    ReadIfPresent(json, "position", obstacle.position);
    ReadIfPresent(json, "rotation", obstacle.rotation);
}

void from_json(const nlohmann::json& json, FloorData& floor) {
    RequireObject(json, "floor");
    ReadIfPresent(json, "name", floor.name);
    ReadIfPresent(json, "position", floor.position);
    ReadIfPresent(json, "scale", floor.scale);
}

void from_json(const nlohmann::json& json, LevelData& level) {
    RequireObject(json, "level");
    // These two are integers, and the library cuts a decimal, so 12.7 would read as 12.
    ReadIfPresent(json, "row", level.row);
    ReadIfPresent(json, "column", level.column);
    ReadIfPresent(json, "obstacle", level.obstacle);
    ReadIfPresent(json, "floor", level.floor);
    ReadIfPresent(json, "stopPoints", level.stopPoints);
    ReadIfPresent(json, "enemyPoints", level.enemyPoints);
    ReadIfPresent(json, "healthChestPoint", level.healthChestPoint);
    ReadIfPresent(json, "playerPoint", level.playerPoint);
}

// The ordered type keeps the keys as listed here; the plain json type would sort them by name.
void to_json(nlohmann::ordered_json& json, const VectorClass& vector) {
    json = nlohmann::ordered_json{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

void to_json(nlohmann::ordered_json& json, const ObstacleData& obstacle) {
    json = nlohmann::ordered_json{
        {"name", obstacle.name}, {"position", obstacle.position}, {"rotation", obstacle.rotation}};
}

void to_json(nlohmann::ordered_json& json, const FloorData& floor) {
    json = nlohmann::ordered_json{{"name", floor.name}, {"position", floor.position}, {"scale", floor.scale}};
}

// Each field is written even when it holds its default, and an empty list becomes an empty array.
void to_json(nlohmann::ordered_json& json, const LevelData& level) {
    json = nlohmann::ordered_json{{"row", level.row},
                                  {"column", level.column},
                                  {"obstacle", level.obstacle},
                                  {"floor", level.floor},
                                  {"stopPoints", level.stopPoints},
                                  {"enemyPoints", level.enemyPoints},
                                  {"healthChestPoint", level.healthChestPoint},
                                  {"playerPoint", level.playerPoint}};
}

}  // namespace game

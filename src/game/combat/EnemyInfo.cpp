/*
 * Reads an enemy's tuning record from JSON and derives its type number from its name. Load fetches
 * a record by number, and from_json fills the fields, turning lists of layer names into bit masks.
 * Fields absent from the JSON keep the defaults they had.
 */
#include "game/combat/EnemyInfo.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/level/LevelLayers.h"

namespace game {
namespace {

// Unknown layer names are reported and left out, so a typo weakens a mask visibly in the log
// instead of silently making it "everything".
engine::LayerMask MaskFrom(const nlohmann::json& names, const std::string& field) {
    // The layer names have to be registered before NameToLayer can find them.
    LevelLayers::Register_Names();
    engine::LayerMask mask = 0;
    for (const auto& entry : names) {
        // An entry that is not a string takes the same path as an unknown name: logged and
        // skipped.
        const int layer = entry.is_string() ? engine::Layers::NameToLayer(entry.get<std::string>()) : -1;
        if (layer < 0) {
            engine::Log::Warning("enemy record: unknown layer in ", field, ": ", entry.dump());
            continue;
        }
        mask |= engine::LayerBit(layer);
    }
    return mask;
}

// Only a missing field is tolerated; a value of the wrong type makes get_to throw.
template <class T>
void Read(const nlohmann::json& json, const char* field, T& value) {
    if (auto it = json.find(field); it != json.end()) it->get_to(value);
}

// A field that is present replaces the default mask entirely, so an empty list gives a mask of no
// layers.
void ReadMask(const nlohmann::json& json, const char* field, engine::LayerMask& mask) {
    if (auto it = json.find(field); it != json.end()) mask = MaskFrom(*it, field);
}

}  // namespace

// The whole rest of the name must be a number: "Enemy12" and "12" give 12, while "Enemy12b", a
// bare "Enemy" or a number too large for int give 0. Coin_Value multiplies by this, so 0 means no
// coins.
int EnemyInfo::Type_Number() const {
    constexpr std::string_view kPrefix = "Enemy";
    std::string_view rest(name);
    if (rest.starts_with(kPrefix)) rest.remove_prefix(kPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return number;
}

std::shared_ptr<EnemyInfo> EnemyInfo::Load(int typeNumber) {
    auto info = engine::Resources::LoadRecord<EnemyInfo>(kRecordFolder + std::to_string(typeNumber));
    // Type_Number works from the name, so a record without one gets it from the number it was
    // loaded by. A record that failed to load is returned as null for the caller to handle.
    if (info && info->name.empty()) info->name = "Enemy" + std::to_string(typeNumber);
    return info;
}

// The JSON library finds this function by argument-dependent lookup, so it must stay in the same
// namespace as EnemyInfo. A new tuning field needs a line here or its JSON value is ignored.
void from_json(const nlohmann::json& json, EnemyInfo& info) {
    Read(json, "name", info.name);
    Read(json, "enemyName", info.enemyName);
    Read(json, "move_speed", info.move_speed);
    Read(json, "run_speed", info.run_speed);
    Read(json, "rotate_speed", info.rotate_speed);
    Read(json, "fall_speed", info.fall_speed);
    ReadMask(json, "obstacle_mask", info.obstacle_mask);
    ReadMask(json, "enemy_Mask", info.enemy_Mask);
    Read(json, "use_pathfind", info.use_pathfind);
    Read(json, "memory_duration", info.memory_duration);
    Read(json, "vision_angle", info.vision_angle);
    Read(json, "vision_range", info.vision_range);
    Read(json, "vision_near_range", info.vision_near_range);
    Read(json, "vision_height_above", info.vision_height_above);
    Read(json, "vision_height_below", info.vision_height_below);
    Read(json, "touch_range", info.touch_range);
    ReadMask(json, "vision_mask", info.vision_mask);
    Read(json, "group_detect", info.group_detect);
    Read(json, "detect_time", info.detect_time);
    Read(json, "alerted_time", info.alerted_time);
    Read(json, "maxChaseRange", info.maxChaseRange);
    Read(json, "far_Alert_Walk_Time", info.far_Alert_Walk_Time);
    Read(json, "vision_prefab", info.vision_prefab);
    Read(json, "health", info.health);
    Read(json, "damage", info.damage);
    Read(json, "accuracy", info.accuracy);
    Read(json, "guns", info.guns);
}

}  // namespace game

#pragma once
// The tuning of one enemy type, read from "ScriptableObjects/Enemy/Enemy<k>". The record is
// shared by every enemy of the type (the resource loader hands out one object per path).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace game {

struct EnemyInfo {
    static constexpr const char* kRecordFolder = "ScriptableObjects/Enemy/Enemy";

    // The record's own name, "Enemy<k>"; the loader sets it from the path.
    std::string name;

    std::string enemyName = "RE-Rizez";
    float move_speed = 2.0f;
    float run_speed = 4.0f;
    float rotate_speed = 120.0f;
    float fall_speed = 5.0f;
    engine::LayerMask obstacle_mask = engine::kAllLayers;
    engine::LayerMask enemy_Mask = engine::kAllLayers;
    bool use_pathfind = false;
    float memory_duration = 4.0f;
    float vision_angle = 30.0f;
    float vision_range = 10.0f;
    float vision_near_range = 5.0f;
    float vision_height_above = 1.0f;
    float vision_height_below = 10.0f;
    float touch_range = 1.0f;
    engine::LayerMask vision_mask = engine::kAllLayers;
    bool group_detect = false;
    float detect_time = 1.0f;
    float alerted_time = 10.0f;
    float maxChaseRange = 25.0f;
    float far_Alert_Walk_Time = 15.0f;
    // Resource path of the vision cone template; empty: the enemy draws no cone.
    std::string vision_prefab;
    float health = 50.0f;
    int damage = 0;
    int accuracy = 0;
    std::vector<std::string> guns;

    // The type number k of "Enemy<k>"; 0 when the name carries none.
    int Type_Number() const;

    // The record for type k, shared; nullptr (and a log line) when it is missing or malformed.
    static std::shared_ptr<EnemyInfo> Load(int typeNumber);
};

// Masks are written as lists of layer names ("Wall", "Player", ...); a missing field keeps
// its default.
void from_json(const nlohmann::json& json, EnemyInfo& info);

}  // namespace game

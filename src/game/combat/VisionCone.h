#pragma once
// The drawn vision cone of an enemy: a near fan and, with two levels, a fainter far band,
// both cut short by walls. Follows the enemy's eye and dies with it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class EnemyVision;

class VisionCone : public engine::ComponentOf<VisionCone> {
  public:
    static constexpr const char* kFarConeName = "FarCone";

    engine::Ref<EnemyVision> target;
    float vision_angle = 30.0f;
    float vision_range = 5.0f;
    float vision_near_range = 3.0f;
    engine::LayerMask obstacle_mask = engine::kAllLayers;
    bool show_two_levels = false;
    engine::Color cone_material = engine::Color(1.0f, 1.0f, 1.0f, 0.3f);
    engine::Color cone_far_material = engine::Color(1.0f, 1.0f, 1.0f, 0.15f);
    int sort_order = 1;
    int precision = 60;
    float refresh_rate = 0.0f;
    engine::Ref<engine::MeshRenderer> nearRenderer;
    engine::Ref<engine::MeshRenderer> farRenderer;
    float timer = 0.0f;
    // A rebuild whose cone stands where it stood, looks where it looked and sees the same walls
    // (nothing on obstacle_mask appeared, went or moved) keeps the meshes it has: they would come
    // out the same. Off, every rebuild casts the whole fan again.
    bool reuseUnchanged = true;

    // The fan's directions in degrees from straight ahead, for an opening and a precision.
    static std::vector<float> Fan_Angles(float vision_angle, int precision);
    // A fan direction in the cone's own frame: 0 is straight ahead (+z).
    static engine::Vector3 Fan_Direction(float degrees);
    // Casts the fan and rebuilds both meshes now.
    void Rebuild();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // What the last fan was cast from; equal inputs cast an equal fan.
    struct FanInputs {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float vision_angle = 0.0f, vision_range = 0.0f, vision_near_range = 0.0f;
        int precision = 0;
        bool show_two_levels = false;
        engine::LayerMask obstacle_mask = 0;
        std::uint64_t obstacleChanges = 0;
        bool operator==(const FanInputs&) const = default;
    };
    FanInputs Current_Inputs() const;
    std::optional<FanInputs> cast_;

    // Both meshes from the fan's directions and the distance to the first obstacle along each.
    void Build_Near(engine::Mesh& mesh, const std::vector<float>& angles, const std::vector<float>& hits,
                    float radius) const;
    void Build_Far(engine::Mesh& mesh, const std::vector<float>& angles,
                   const std::vector<float>& hits) const;
};

}  // namespace game

#pragma once
// The enemy object templates by resource path: the three soldier looks, the robot vehicle
// (one template for both models; the level build names the model before copying) and the
// vision cone every enemy type attaches at its eye.
#include <array>
#include <string_view>

namespace game {

class EnemyTemplates {
  public:
    static constexpr const char* kGuardianPath = "Prefab/Enemy/Guardian";
    static constexpr const char* kReRizezPath = "Prefab/Enemy/Re-Rizez";
    static constexpr const char* kHydraPath = "Prefab/Enemy/Hydra";
    static constexpr const char* kRobotVehiclePath = "Prefab/RobotVehicle";
    static constexpr const char* kVisionConePath = "Prefab/Enemy/VisionCone";
    // The gun an enemy holds until the level build hands it one from its record.
    static constexpr const char* kDefaultGun = "P1";

    // Registers every template above once, and sets the fight's layer rules in the current
    // scene's physics on every call.
    static void RegisterAll();
};

}  // namespace game

#pragma once
// Where patrols go: the next destination of an enemy, a point ahead of an object, and the
// free cell nearest to a point. Shared by the enemies, the hero and mine placement.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

class PathPointDecider {
  public:
    static constexpr float kRayLength = 30.0f;
    static constexpr float kTooCloseToWall = 4.0f;
    static constexpr float kMinAheadDistance = 5.0f;
    static constexpr int kAheadTries = 50;

    static inline engine::Vector3 destination{0.0f};
    static inline int numb = 0;

    // Also snaps the object's yaw to the nearest quarter turn. The rays that look for an open
    // way stop only at what is on `obstacles`; the walker's owner knows what blocks its sight.
    static engine::Vector3 Get_Next_Point(engine::Transform* transform,
                                          engine::LayerMask obstacles = engine::kAllLayers);
    static engine::Vector3 Get_Ahed_Point(float degrees, float distance, engine::Transform* transform);
    // 0 forward, 1 right, 2 left, anything else back; remembers the direction in numb.
    static engine::Vector3 Get_Direction_Point(int direction, engine::Transform* transform);
    // The turn that matches numb: 0, 90, 270 or 180 degrees.
    static float Get_Target_Dir();
    // The free cell nearest to pos (the first listed on a tie); the origin when there is none.
    static engine::Vector3 Find_Nearest_Position(const engine::Vector3& pos);
    static engine::Vector3 Find_Nearest_Position(const engine::Vector3& pos,
                                                 const std::vector<engine::Vector3>& ignorePosition);
};

}  // namespace game

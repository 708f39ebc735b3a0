#pragma once
// Collider outlines of the scene's physics world on the debug overlay, coloured by kind
// (walls grey, triggers green, kinematic bodies blue, dynamic bodies orange).
#include "engine/physics/PhysicsDebugDraw.h"

namespace engine {

class DebugOverlay;
class Scene;

class PhysicsDebugLines final : public PhysicsDebugDraw {
  public:
    explicit PhysicsDebugLines(DebugOverlay& overlay) : overlay_(overlay) {}
    void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec3& color) override;

    // A source that draws the scene's physics world, if it has one, while the overlay shows;
    // returns the source id.
    static int AddTo(DebugOverlay& overlay, Scene& scene);

  private:
    DebugOverlay& overlay_;
};

}  // namespace engine

#include "engine/debug/PhysicsDebugLines.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/DebugOverlay.h"

namespace engine {

void PhysicsDebugLines::DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec3& color) {
    overlay_.Line(from, to, Color(color.r, color.g, color.b, 1.0f));
}

int PhysicsDebugLines::AddTo(DebugOverlay& overlay, Scene& scene) {
    return overlay.AddSource([&scene](DebugOverlay& target) {
        // Looked up per shown frame: the physics system may arrive after the overlay is set up.
        if (auto* physics = scene.FindSystem<PhysicsSystem>()) {
            PhysicsDebugLines lines(target);
            physics->world().DrawDebug(lines);
        }
    });
}

}  // namespace engine

/*
 * Turns navigation data into coloured overlay lines. AddTo registers a callback that looks up the
 * scene's navigation system on each run and skips drawing when there is none; Draw then hands one
 * sink to the mesh and to the crowd.
 */
#include "engine/debug/NavDebugLines.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/DebugOverlay.h"

namespace engine {

Color NavDebugLines::ColorOf(NavDebugLine kind) {
    switch (kind) {
        case NavDebugLine::PolygonEdge:
            return {0.2f, 0.7f, 0.9f, 0.35f};
        case NavDebugLine::MeshBoundary:
            return {0.2f, 0.85f, 1.0f, 1.0f};
        case NavDebugLine::AgentPath:
            return {1.0f, 0.9f, 0.1f, 1.0f};
    }
    return Color::White();
}

void NavDebugLines::Draw(DebugOverlay& overlay, NavigationSystem& navigation) {
    NavDebugSink sink;
    sink.line = [&overlay](const glm::vec3& from, const glm::vec3& to, NavDebugLine kind) {
        overlay.Line(from, to, ColorOf(kind));
    };
    navigation.mesh().DebugDraw(sink);
    navigation.crowd().DebugDrawPaths(sink);
}

int NavDebugLines::AddTo(DebugOverlay& overlay, Scene& scene) {
    // The scene is held by reference, so it must outlive the registered source.
    return overlay.AddSource([&scene](DebugOverlay& target) {
        if (auto* navigation = scene.FindSystem<NavigationSystem>()) Draw(target, *navigation);
    });
}

}  // namespace engine

/*
 * Gathers the floor and obstacle sources, moves each into world space as a quad or an oriented
 * box, and hands them together to the mesh of the scene's navigation system. The build result goes
 * back to the caller, and a failure is logged as well.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

NavMeshBuildResult NavMeshSurface::BuildNavMesh() {
    Scene* owner = scene();
    std::vector<NavMeshSource*> sources = collectChildrenOnly
                                              ? gameObject()->GetComponentsInChildren<NavMeshSource>()
                                              : owner->FindObjectsOfType<NavMeshSource>();
    NavMeshBuildInput input;
    for (const NavMeshSource* source : sources) {
        const Transform* t = source->transform();
        if (source->kind == NavMeshSource::Kind::Floor) {
            const Vector3 h = source->size * 0.5f;
            const Vector3 c = source->center;
            // The corners run round the rectangle in order. Each is transformed on its own, so the
            // floor's tilt and scale carry over.
            input.AddFloorQuad(
                t->TransformPoint(c + Vector3(-h.x, 0, -h.z)), t->TransformPoint(c + Vector3(h.x, 0, -h.z)),
                t->TransformPoint(c + Vector3(h.x, 0, h.z)), t->TransformPoint(c + Vector3(-h.x, 0, h.z)));
        } else {
            // The box keeps its rotation apart from its size, so scale goes into the half extents:
            // size 2 at scale 3 gives 3.
            input.AddObstacleBox(
                {t->TransformPoint(source->center), source->size * 0.5f * t->lossyScale(), t->rotation()});
        }
    }
    const NavMeshBuildResult result = NavigationSystem::Of(*owner).mesh().Build(input, settings);
    if (!result.Ok()) Log::Warning("navigation mesh build failed with ", sources.size(), " sources");
    return result;
}

}  // namespace engine

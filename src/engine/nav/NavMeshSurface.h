#pragma once
// Builds the scene's navigation mesh from the floor and obstacle sources placed in the level.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshSurface : public ComponentOf<NavMeshSurface> {
  public:
    NavMeshBuildSettings settings;
    // Only sources below this object count; otherwise every active source in the scene.
    bool collectChildrenOnly = false;

    NavMeshBuildResult BuildNavMesh();

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine

#pragma once
// The scene's navigation: one mesh and one crowd. Surfaces rebuild the mesh; agents join the
// crowd while enabled. After every frame's Update the crowd steps and the agents' objects follow.
#include "engine/core/Scene.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshAgent;

class NavigationSystem : public SceneSystem {
  public:
    NavigationSystem();
    int Order() const override { return 50; }
    void AfterUpdate(float dt) override;

    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);

    NavMesh& mesh() { return mesh_; }
    NavCrowd& crowd() { return crowd_; }

    static NavigationSystem& Of(Scene& scene) { return scene.GetOrAddSystem<NavigationSystem>(); }

  private:
    NavMesh mesh_;
    NavCrowd crowd_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine

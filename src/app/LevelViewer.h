#pragma once
// `zandrel --view-level L`: the level that level number L plays, built by the game's own level
// loader, framed whole by the camera, with a debug overlay of what the builder derived: free
// cells, stop points, enemy and health points, the hero's start and the navigation mesh.
#include "engine/core/Component.h"

namespace game {
class LevelLoader;
}

namespace app {

class LevelViewer : public engine::ComponentOf<LevelViewer> {
  public:
    int levelNumber = 1;

    // Puts the loader, the camera and the viewer into the current scene.
    static void Build_Scene(int levelNumber);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Frame_Level();
    int overlaySource_ = 0;
    bool framed_ = false;
};

}  // namespace app

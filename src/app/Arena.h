#pragma once
// `zandrel --arena L`: a place to try the fight. The map of level number L built by the game's
// own level loader, the chosen hero at the level's start, a few enemies on the level's enemy
// points (a killed one leaves its coin), and the camera following the hero inside the level's
// camera room. Drag anywhere to walk; tap near an enemy to target it. The real level flow
// (overlay, health kits and mines, the win and loss popups) is not here.
#include "engine/core/Component.h"

namespace app {

class Arena : public engine::ComponentOf<Arena> {
  public:
    static constexpr int kEnemies = 4;
    int levelNumber = 1;
    int enemies = kEnemies;  // on that many of the level's enemy points, as far as it has them

    // Puts the managers, the level loader, the camera, the play area and the arena into the
    // current scene.
    static void Build_Scene(int levelNumber, int enemies = kEnemies);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Place_Hero();
    void Place_Enemies();
    // Puts the view on the hero at once.
    void Fit_Camera();
    bool placed_ = false;
};

}  // namespace app

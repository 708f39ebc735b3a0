#pragma once
// Assembles the game's one scene into the current scene: the data, sound and game managers,
// the camera, and the canvas with the screen root (launch, home, gameplay slot), the popup
// parent, the loading overlay and the ad panels. The game starts at the next frame.
namespace game {

class GameScene {
  public:
    static void Build();
};

}  // namespace game

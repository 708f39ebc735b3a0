#pragma once
// Puts a ready level loader into the current scene, wired as the game scene wires it: piece
// templates registered, outer wall templates set, a navigation surface, the mixed-level
// generator and the container for bullet-impact fog.
namespace game {

class LevelLoader;

class LevelLoaderSetup {
  public:
    static LevelLoader* Create_Level_Loader();
};

}  // namespace game

#pragma once
// Puts a ready level loader into the current scene, wired as the game scene wires it: piece
// templates registered, outer wall templates set, a navigation surface, the mixed-level
// generator and the container for bullet-impact fog. It sits with the fighters because the
// loader it wires pauses the enemies and, in the game, places them.
namespace game {

class LevelLoader;

class LevelLoaderSetup {
  public:
    static LevelLoader* Create_Level_Loader();
    // The loader of the running game: as above, and its builds go on to place the enemies,
    // the hero and the health kits (a LevelPopulation beside it), with the character, pickup
    // and effect templates registered, the enemy table loaded and the path line and health
    // bars handed over.
    static LevelLoader* Create_Game_Level_Loader();
};

}  // namespace game

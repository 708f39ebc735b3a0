#pragma once
// Which map a level number plays. The stored maps serve the first level numbers in their two
// authored orientations, mirrored single maps follow, and from then on every even level number
// joins two maps. T is the number of text assets under "Data" (two per map, plus any other
// text kept there) and h = T / 2.
#include <vector>

#include "game/level/LevelDataManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/MixLevelDataGenerate.h"

namespace game {

// The decision for one level number, before it is handed to the loader.
struct MapChoice {
    LevelLoader::LevelType type = LevelLoader::LevelType::Single;
    int singleMapNumber = 1;
    LevelDataManager::LevelOrientation singleOrientation = LevelDataManager::LevelOrientation::Default;
    MixLevelDataGenerate::Axis axis = MixLevelDataGenerate::Axis::Horizontal;
    std::vector<MixLevelDataGenerate::Level> levels;
    int totalMapCount = 0;  // T
    float half = 0.0f;      // h
};

class MapDecider {
  public:
    static constexpr const char* kDataFolder = "Data";

    // Decides for the current assets and writes the decision into the level loader and its
    // mixed-level generator.
    static void Decide_Map(int levelNumber);
    // The decision alone, for a given T; random draws come from the game's random source.
    static MapChoice Choose_Map(int levelNumber, int totalMapCount);
    static void Decide_Single_Map(int singleMapNumber, LevelDataManager::LevelOrientation levelOrientation);
    static void Decide_Mix_Map(int lowerRound, int totalMapCount, int levelNumber);

    static LevelDataManager::LevelOrientation Get_Orientation(int numb);
    static MixLevelDataGenerate::Axis Get_Axis(int numb);
    // T: the text assets under "Data" and its subfolders.
    static int Total_Map_Count();

  private:
    static void Apply(const MapChoice& choice);
    static void Choose_Mix(int lowerRound, int totalMapCount, int levelNumber, MapChoice& choice);
};

}  // namespace game

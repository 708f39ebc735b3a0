#pragma once
// The templates of the level's own effects, by resource path: the hero's path line
// ("Prefab/PathLine", with the arrow "Prefab/PathArrow" at its end) and the smoke puff a
// bullet leaves where it strikes ("Prefab/Effects/SmokePuff").
namespace game {

class LevelEffectTemplates {
  public:
    static constexpr const char* kPathLinePath = "Prefab/PathLine";
    static constexpr const char* kPathArrowPath = "Prefab/PathArrow";
    static constexpr const char* kSmokePuffPath = "Prefab/Effects/SmokePuff";
    // On the floor among the wall shadows: walls and characters cover it.
    static constexpr int kPathOrder = 1;
    // Over everything in the world.
    static constexpr int kSmokeOrder = 9;
    static constexpr float kPathWidth = 1.2f;

    // Registers the templates above; later calls do nothing.
    static void RegisterAll();
};

}  // namespace game

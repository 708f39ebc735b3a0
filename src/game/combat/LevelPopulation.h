#pragma once
// Places the fighters on a level the loader has built: the enemies with their records, guns and
// health bars, the hero with its path line and camera, and the health kits. It sits beside the
// game's loader and runs as the loader's population step; the loader keeps what it placed, so
// that its clear routine takes it down with the geometry.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelLoader.h"

namespace game {

struct EnemyInfo;

class LevelPopulation : public engine::ComponentOf<LevelPopulation> {
  public:
    engine::Ref<LevelLoader> loader;
    // The hero's bar and the enemies' bar differ only in colour.
    engine::Ref<engine::GameObject> playerHealthBarTemplate;
    engine::Ref<engine::GameObject> enemyHealthBarTemplate;

    // The level's row of the table, then its enemies, the hero and the health kits. False when
    // the table, a template or a record named by the data is missing: the build stops there.
    bool Set_Player_And_Enemy_And_HealthKit(int levelNumber);
    // Enemies with their records, guns and health bars on shuffled enemy points, then the
    // game manager's counters and the overlay's counter text.
    bool Set_Enemy();
    bool Set_Player();
    bool Set_Health_Kit();
    // The character template of enemy type k at level number L (the level being built);
    // nullptr when it is missing.
    static engine::GameObject* Get_Enemy(int enemyTypeNumber, int levelNumber);
    static engine::GameObject* Get_RobotVehicle(int vehicleNumber);
    // One of the type's guns that the player owns; the type's list keeps only those. A type
    // that shares none with the player keeps its list and gets the first gun enemies may carry.
    std::string Select_Gun_For_Enemy(EnemyInfo& enemyInfo);

  private:
    // Places the row's enemies under the container; false when the data names something missing.
    bool Place_Enemies(engine::GameObject* container);
    engine::GameObject* Place_Health_Bar(const engine::Ref<engine::GameObject>& original,
                                         engine::GameObject* character,
                                         engine::Ref<engine::SpriteRenderer>& bar);

    int _levelNumber = 1;
};

}  // namespace game

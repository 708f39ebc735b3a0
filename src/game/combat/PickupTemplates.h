#pragma once
// The templates of what lies about in a level, by resource path: the mine the player drops
// ("Prefab/Mine", going off with the enemies' burst "Prefab/Effects/EnemyBlast"), the health kit
// ("Prefab/Health_Kit": case, light, healing bar, camera zoom zone) and the coin a killed
// enemy leaves ("Prefab/Pickup/Coin", with its floating "+N" "Prefab/Pickup/CoinText").
//
// All three are placed turned 90° about x (the mine button, the level build and a dying
// enemy place them so): their parts lie in their own x-y plane, local +y north on the floor
// and local -z up. Their trigger volumes react to characters, which carry a body.
namespace game {

class PickupTemplates {
  public:
    static constexpr const char* kMinePath = "Prefab/Mine";
    static constexpr const char* kMineBlastPath = "Prefab/Effects/EnemyBlast";
    static constexpr const char* kHealthKitPath = "Prefab/Health_Kit";
    static constexpr const char* kCoinPath = "Prefab/Pickup/Coin";
    static constexpr const char* kCoinTextPath = "Prefab/Pickup/CoinText";

    // On the floor, under the characters' legs.
    static constexpr int kFloorItemOrder = 3;
    static constexpr int kLightOrder = 1;
    static constexpr int kOverlayOrder = 9;
    static constexpr int kTextOrder = 10;
    // How close the camera comes while the hero heals (the game's camera shows 20 units up).
    static constexpr float kHealZoomSize = 14.0f;

    // Registers the templates above; later calls do nothing.
    static void RegisterAll();
};

}  // namespace game

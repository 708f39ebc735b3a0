#pragma once
// What a careful player buys between levels, decided from the hero and gun records as the
// selection screen shows them: the equipped pair's strength is its gun's damage per second
// (hits made likelier by accuracy) times the hero's damage share, times the health it can
// lose (more with a shield). Each purchase on offer (unlocking an item whose level gate is
// passed, then equipping it, or upgrading the equipped hero or gun) is worth the strength it
// adds per coin; the best affordable one is bought, and an owned item stronger than the
// equipped one is equipped first. No scene access, so the rules can be checked on made-up
// catalogues.
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"

namespace app {

struct Shelf {
    std::vector<game::GunInventoryItem> guns;  // the catalogue
    std::vector<game::GunProperties> gunRecords;
    std::vector<game::PlayerInventoryItem> heroes;
    std::vector<game::PlayerProperties> heroRecords;
    std::string gun;   // equipped
    std::string hero;  // equipped
    int coins = 0;
    int levelNumber = 1;
};

struct Purchase {
    enum class Kind { Equip, Unlock, Upgrade };
    enum class Item { Gun, Hero };
    Kind kind = Kind::Equip;
    Item item = Item::Gun;
    std::string name;
    int price = 0;

    bool operator==(const Purchase&) const = default;
};

class AutoplayShopping {
  public:
    // The next thing to do on the selection screen, or nothing when no purchase is worth it or
    // affordable.
    static std::optional<Purchase> Next(const Shelf& shelf);

    static float Gun_Strength(const game::GunProperties& gun);
    static float Hero_Strength(const game::PlayerProperties& hero);
};

}  // namespace app

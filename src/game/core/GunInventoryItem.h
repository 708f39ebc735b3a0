#pragma once
// One gun of the catalogue, as set in the content: what it is, how it is held and fires, and
// when and for how much it can be bought. Its upgrade state lives in GeneralDataManager.gunData.
#include <nlohmann/json.hpp>
#include <string>

namespace game {

struct GunInventoryItem {
    enum class Type { Pistol = 0, SMG = 1, ShotGun = 2, Sniper = 3, Bow = 4, Laser = 5 };
    enum class GunSizeType { Small = 0, Big = 1, Bow = 2 };

    int Id = 0;
    std::string itemName;
    Type type = Type::Pistol;
    GunSizeType gunSize = GunSizeType::Small;
    int upgradePrice = 200;
    std::string bullet;
    int range = 0;
    std::string bulletFlash;
    int unlockLevel = 1;

    // Change this gun's record in the data manager and save the gun list.
    void Upgrade() const;
    void Unlock() const;
};

NLOHMANN_JSON_SERIALIZE_ENUM(GunInventoryItem::Type, {{GunInventoryItem::Type::Pistol, "Pistol"},
                                                      {GunInventoryItem::Type::SMG, "SMG"},
                                                      {GunInventoryItem::Type::ShotGun, "ShotGun"},
                                                      {GunInventoryItem::Type::Sniper, "Sniper"},
                                                      {GunInventoryItem::Type::Bow, "Bow"},
                                                      {GunInventoryItem::Type::Laser, "Laser"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GunInventoryItem::GunSizeType, {{GunInventoryItem::GunSizeType::Small, "Small"},
                                                             {GunInventoryItem::GunSizeType::Big, "Big"},
                                                             {GunInventoryItem::GunSizeType::Bow, "Bow"}})

void from_json(const nlohmann::ordered_json& json, GunInventoryItem& item);

}  // namespace game

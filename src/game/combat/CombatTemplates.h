#pragma once
// The object templates of the fight, by resource path: the hero ("Prefab/Player"), every
// bullet for the hero's and the enemies' pools ("Prefab/Bullet/Player/<name>",
// "Prefab/Bullet/Enemy/<name>"), the floating health bars, the target marker and the small
// effects (impact smoke, blood mark, death burst, the red hit overlay).
#include <array>
#include <string_view>

namespace game {

class CombatTemplates {
  public:
    static constexpr const char* kPlayerPath = "Prefab/Player";
    static constexpr const char* kPlayerBulletFolder = "Prefab/Bullet/Player/";
    static constexpr const char* kEnemyBulletFolder = "Prefab/Bullet/Enemy/";
    static constexpr const char* kPlayerHealthBarPath = "Prefab/HealthBar/Player";
    static constexpr const char* kEnemyHealthBarPath = "Prefab/HealthBar/Enemy";
    static constexpr const char* kTargetMarkerPath = "Prefab/TargetMarker";
    static constexpr const char* kSmokePuffPath = "Prefab/Effects/SmokePuff";
    static constexpr const char* kBloodMarkPath = "Prefab/Effects/BloodMark";
    static constexpr const char* kPlayerDeathPath = "Prefab/Effects/PlayerDeath";
    static constexpr const char* kDamageEffectPath = "Prefab/Effects/DamageEffect";
    static constexpr std::array<std::string_view, 6> kBullets = {"PistolBullet", "SMGBullet",   "ShotgunPellet",
                                                                 "SniperBullet", "Arrow",       "LaserBolt"};

    // Registers every template above; later calls do nothing.
    static void RegisterAll();
};

}  // namespace game

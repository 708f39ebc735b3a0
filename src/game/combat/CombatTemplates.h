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
    // The hero's footsteps: this row of the sound table, on the hero's own looping source.
    static constexpr const char* kSoundTablePath = "Sounds/sound_table";
    static constexpr std::string_view kFootstepSound = "Footsteps";
    static constexpr std::array<std::string_view, 6> kBullets = {"PistolBullet", "SMGBullet", "ShotgunPellet",
                                                                 "SniperBullet", "Arrow",     "LaserBolt"};

    // Registers every template above once, and sets the fight's layer rules in the current
    // scene's physics on every call.
    static void RegisterAll();
};

}  // namespace game

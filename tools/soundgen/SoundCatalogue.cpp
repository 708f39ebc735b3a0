#include "soundgen/SoundCatalogue.h"

#include <array>

#include "soundgen/ExplosionSounds.h"
#include "soundgen/InterfaceSounds.h"
#include "soundgen/MusicThemes.h"
#include "soundgen/WeaponSounds.h"
#include "soundgen/WorldSounds.h"

namespace soundgen {

namespace {

// Every file peaks at the same level; these volumes set the mix. Sounds that repeat quickly or
// come from many sources at once (SMG, enemy fire, wall hits, clicks) sit lower, so a firefight
// stays readable; the music sits under everything.
constexpr std::array kCatalogue{
    SoundRecipe{"Click", SoundType::SoundEffect, 0.6f, makeClick},
    SoundRecipe{"HomeBg", SoundType::Music, 0.4f, makeHomeBg},
    SoundRecipe{"MusicGameplay", SoundType::Music, 0.6f, makeMusicGameplay},
    SoundRecipe{"Reload", SoundType::SoundEffect, 0.7f, makeReload},
    SoundRecipe{"MissionComplete", SoundType::SoundEffect, 0.85f, makeMissionComplete},
    SoundRecipe{"MissionFailed", SoundType::SoundEffect, 0.8f, makeMissionFailed},
    SoundRecipe{"GunUpgrade", SoundType::SoundEffect, 0.8f, makeGunUpgrade},
    SoundRecipe{"PlayerUpgrade", SoundType::SoundEffect, 0.8f, makePlayerUpgrade},
    SoundRecipe{"GunEquip", SoundType::SoundEffect, 0.7f, makeGunEquip},
    SoundRecipe{"DailyRewardCollect", SoundType::SoundEffect, 0.8f, makeDailyRewardCollect},
    SoundRecipe{"Pistol", SoundType::SoundEffect, 0.7f, makePistol},
    SoundRecipe{"SMG", SoundType::SoundEffect, 0.55f, makeSmg},
    SoundRecipe{"Shotgun", SoundType::SoundEffect, 0.8f, makeShotgun},
    SoundRecipe{"Sniper", SoundType::SoundEffect, 0.8f, makeSniper},
    SoundRecipe{"Bow", SoundType::SoundEffect, 0.7f, makeBow},
    SoundRecipe{"Laser", SoundType::SoundEffect, 0.6f, makeLaser},
    SoundRecipe{"EnemyAttack", SoundType::SoundEffect, 0.55f, makeEnemyAttack},
    SoundRecipe{"WallHit", SoundType::SoundEffect, 0.4f, makeWallHit},
    SoundRecipe{"CoinCollect", SoundType::SoundEffect, 0.6f, makeCoinCollect},
    SoundRecipe{"HealthCollect", SoundType::SoundEffect, 0.7f, makeHealthCollect},
    SoundRecipe{"Mine_Set", SoundType::SoundEffect, 0.6f, makeMineSet},
    SoundRecipe{"MineBlast", SoundType::SoundEffect, 0.9f, makeMineBlast},
    SoundRecipe{"PlayerDie", SoundType::SoundEffect, 0.75f, makePlayerDie},
    // Under everything: it plays the whole time the hero walks.
    SoundRecipe{"Footsteps", SoundType::SoundEffect, 0.35f, makeFootsteps},
    SoundRecipe{"EnemyBlast1", SoundType::SoundEffect, 0.75f, makeEnemyBlast1},
    SoundRecipe{"EnemyBlast2", SoundType::SoundEffect, 0.75f, makeEnemyBlast2},
    SoundRecipe{"PlayerHit", SoundType::SoundEffect, 0.6f, makePlayerHit},
    SoundRecipe{"EnemySpot", SoundType::SoundEffect, 0.7f, makeEnemySpot},
    SoundRecipe{"Refused", SoundType::SoundEffect, 0.6f, makeRefused},
};

}  // namespace

std::string_view soundTypeName(SoundType type) {
    return type == SoundType::Music ? "Music" : "SoundEffect";
}

std::span<const SoundRecipe> soundCatalogue() {
    return kCatalogue;
}

}  // namespace soundgen

#pragma once
// Every sound the game plays, in the order of its sound table, with how it is made and mixed.
#include <span>
#include <string_view>

#include "soundgen/Clip.h"

namespace soundgen {

// Numbered as the game's sound table numbers them.
enum class SoundType { SoundEffect = 0, Music = 1 };

std::string_view soundTypeName(SoundType type);

struct SoundRecipe {
    std::string_view id;
    SoundType type;
    float clipVolume;  // the game's playback volume, balancing files that all peak alike
    Clip (*make)();
};

std::span<const SoundRecipe> soundCatalogue();

}  // namespace soundgen

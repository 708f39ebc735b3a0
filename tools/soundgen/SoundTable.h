#pragma once
// The game's sound table as a JSON asset: one row per sound, fields in the game's order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/SoundCatalogue.h"

namespace soundgen {

struct SoundTableRow {
    std::string id;
    std::string clip;  // relative to the assets folder
    SoundType type;
    bool playAndLoopOnStart;
    float clipVolume;
};

// The file a sound is written to, and its path as the table names it.
std::string clipFileName(std::string_view id);
std::string clipAssetPath(std::string_view id);

std::vector<SoundTableRow> soundTableRows(std::span<const SoundRecipe> recipes);

std::string soundTableJson(const std::vector<SoundTableRow>& rows);

}  // namespace soundgen

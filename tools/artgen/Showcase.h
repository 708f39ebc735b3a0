#pragma once

#include <filesystem>

namespace artgen {

// Pictures for looking at the art the way a player sees it: every character assembled with its
// guns, and a corner of a level put together from the written files in `sprites`. They go next to
// the contact sheets, never into the assets.
void writeShowcase(const std::filesystem::path& sprites, const std::filesystem::path& folder);

}  // namespace artgen

#pragma once

#include <string>

#include "Rasterizer.h"

namespace artgen {

inline constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kCondensedBoldFont =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

// Coverage of a line of text with its top-left at pixel (x, y); an empty mask when the font is missing.
Mask textMask(const std::string& text, const std::string& fontFile, int pixelHeight, int x, int y);

// Width and height in pixels that textMask would cover.
std::pair<int, int> textSize(const std::string& text, const std::string& fontFile, int pixelHeight);

}  // namespace artgen

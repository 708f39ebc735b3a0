#pragma once

#include <vector>

namespace artgen {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PictureSize {
    int w = 0, h = 0;
};

struct SheetLayout {
    int width = 0, height = 0;
    std::vector<PixelRect> rects;  // in the order of the sizes given
};

// Shelf packing, tallest first; every picture keeps `padding` transparent pixels on each side that
// belong to no other picture, so filtering never bleeds a neighbour in.
SheetLayout packSheet(const std::vector<PictureSize>& sizes, int padding);

}  // namespace artgen

#pragma once

#include <vector>

#include "Path.h"

namespace artgen {

// Anti-aliased coverage (0..1) of a region of a canvas.
struct Mask {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<float> coverage;

    float at(int x, int y) const {
        const int lx = x - x0, ly = y - y0;
        if (lx < 0 || ly < 0 || lx >= width || ly >= height) return 0.0f;
        return coverage[static_cast<size_t>(ly) * width + lx];
    }
};

// Exact area coverage of a path given in pixel coordinates, limited to a canvas of the given size.
// Each pixel's coverage is the share of its square inside the path (non-zero rule, clamped to 1).
Mask rasterize(const Path& pixelPath, int canvasWidth, int canvasHeight);

}  // namespace artgen

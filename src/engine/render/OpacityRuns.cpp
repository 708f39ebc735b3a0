/*
 * Walks each row from left to right and cuts it into the longest runs of pixels of one kind, all
 * kept in a single list with rowStart_ marking where each row begins.
 */
#include "engine/render/OpacityRuns.h"

namespace engine {

void OpacityRuns::Build(const std::uint32_t* pixels, int width, int height) {
    runs_.clear();
    rowStart_.clear();
    enum Kind { kEmpty, kTranslucent, kOpaque };
    auto kind = [](std::uint32_t p) {
        const std::uint32_t a = p >> 24;
        return a == 0u ? kEmpty : a == 255u ? kOpaque : kTranslucent;
    };
    for (int y = 0; y < height; ++y) {
        rowStart_.push_back(runs_.size());
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
        int x = 0;
        while (x < width) {
            const Kind k = kind(row[x]);
            int end = x + 1;
            while (end < width && kind(row[end]) == k)
                ++end;
            if (k != kEmpty) runs_.push_back({x, end, k == kOpaque});
            x = end;
        }
    }
    // Closing entry that gives the last row an end, since ForEach reads rowStart_[row + 1].
    rowStart_.push_back(runs_.size());
}

}  // namespace engine

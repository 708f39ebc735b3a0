/*
 * Places pictures in rows from left to right, opening a new row when the next one would pass the
 * target width. Sorting by height first keeps pictures of similar height together, which wastes
 * less space. Results are stored under the original index, so callers can match them to their
 * input.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artgen {

SheetLayout packSheet(const std::vector<PictureSize>& sizes, int padding) {
    SheetLayout layout;
    layout.rects.resize(sizes.size());
    if (sizes.empty()) return layout;

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });

    double area = 0.0;
    int widest = 0;
    for (const PictureSize& s : sizes) {
        area += static_cast<double>(s.w + 2 * padding) * (s.h + 2 * padding);
        widest = std::max(widest, s.w + 2 * padding);
    }
    // Aims for a roughly square sheet with some slack, but never narrower than the widest padded
    // picture. The target is then rounded up to a multiple of 4, such as 301 to 304.
    int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.15)));
    width = (width + 3) / 4 * 4;

    int x = 0, y = 0, shelf = 0, used = 0;
    for (size_t i : order) {
        const int cw = sizes[i].w + 2 * padding, ch = sizes[i].h + 2 * padding;
        if (x > 0 && x + cw > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        layout.rects[i] = {x + padding, y + padding, sizes[i].w, sizes[i].h};
        x += cw;
        used = std::max(used, x);
        shelf = std::max(shelf, ch);
    }
    // The sheet is trimmed to the widest row actually filled.
    layout.width = used;
    layout.height = y + shelf;
    return layout;
}

}  // namespace artgen

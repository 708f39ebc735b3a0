/*
 * Turns a polygon path into a coverage mask for the part of the canvas its bounding box touches.
 * Edges are shifted so that the box starts at zero, then fed one by one into an accumulator that
 * stores only changes in coverage. After the last edge, a running sum along each row yields the
 * mask, which is placed back at the box's canvas position.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artgen {
namespace {

// Signed-area accumulation: each edge adds the area it sweeps to the cells it crosses, and a
// running sum along each row turns those differences into coverage.
class Accumulator {
  public:
    // Two spare columns per row take the writes of edges at x = width, which touch cells width and
    // width + 1; without them those values would land in the next row.
    Accumulator(int width, int height)
        : width_(width), height_(height), stride_(width + 2), cells_(static_cast<size_t>(stride_) * height) {}

    void edge(Vec2 p0, Vec2 p1) {
        // Clip to the rows of the area; rows outside contribute nothing.
        const float h = static_cast<float>(height_);
        // A horizontal edge sweeps no area, and skipping it also keeps atY from dividing by zero.
        if ((p0.y <= 0 && p1.y <= 0) || (p0.y >= h && p1.y >= h) || p0.y == p1.y) return;
        auto atY = [&](float y) {
            const float t = (y - p0.y) / (p1.y - p0.y);
            return Vec2{p0.x + (p1.x - p0.x) * t, y};
        };
        Vec2 a = p0, b = p1;
        if (a.y < 0) a = atY(0);
        if (a.y > h) a = atY(h);
        if (b.y < 0) b = atY(0);
        if (b.y > h) b = atY(h);
        // Split where the edge leaves the columns and pin the outside parts to the border, which keeps
        // their effect on everything to their right.
        const float w = static_cast<float>(width_);
        // Two ends plus at most one crossing for each side border make four points.
        Vec2 pts[4] = {a};
        int n = 1;
        std::vector<float> ts;
        for (float bound : {0.0f, w}) {
            if ((a.x - bound) * (b.x - bound) < 0) ts.push_back((bound - a.x) / (b.x - a.x));
        }
        // An edge running left meets the right border first, so the crossings are sorted by their
        // position along the edge.
        std::sort(ts.begin(), ts.end());
        for (float t : ts)
            pts[n++] = lerp(a, b, t);
        pts[n++] = b;
        for (int i = 0; i + 1 < n; ++i) {
            Vec2 s = pts[i], e = pts[i + 1];
            // Parts left of the area land in column 0 and so count for the whole row; parts to the
            // right land in the spare columns, which toMask never reads.
            s.x = std::clamp(s.x, 0.0f, w);
            e.x = std::clamp(e.x, 0.0f, w);
            accumulate(s, e);
        }
    }

    Mask toMask(int x0, int y0) const {
        Mask m{x0, y0, width_, height_, std::vector<float>(static_cast<size_t>(width_) * height_)};
        for (int y = 0; y < height_; ++y) {
            float sum = 0.0f;
            for (int x = 0; x < width_; ++x) {
                sum += cells_[static_cast<size_t>(y) * stride_ + x];
                // fabs accepts either winding direction. Two overlapping shapes of equal winding
                // sum to 2 and are cut to 1, while a reversed inner shape gives 1 - 1 = 0.
                m.coverage[static_cast<size_t>(y) * width_ + x] = std::min(1.0f, std::fabs(sum));
            }
        }
        return m;
    }

  private:
    void add(int row, int column, float value) {
        cells_[static_cast<size_t>(row) * stride_ + column] += value;
    }

    void accumulate(Vec2 p0, Vec2 p1) {
        if (p0.y == p1.y) return;
        // The edge is walked with y increasing, and dir remembers its original direction as the
        // sign of its contribution.
        float dir = 1.0f;
        if (p0.y > p1.y) {
            std::swap(p0, p1);
            dir = -1.0f;
        }
        const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        float x = p0.x;
        const int yEnd = std::min(height_, static_cast<int>(std::ceil(p1.y)));
        for (int y = static_cast<int>(std::floor(p0.y)); y < yEnd; ++y) {
            // The height of the edge inside this row, below 1 only where the edge starts or ends
            // within it.
            const float dy =
                std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
            const float xNext = x + dxdy * dy;
            const float d = dy * dir;
            const float x0 = std::min(x, xNext), x1 = std::max(x, xNext);
            const float x0Floor = std::floor(x0);
            const int x0i = static_cast<int>(x0Floor);
            const float x1Ceil = std::ceil(x1);
            const int x1i = static_cast<int>(x1Ceil);
            // The edge stays within one column. A vertical edge at x = 2.25 through a full row
            // adds 0.75 to column 2 and 0.25 to column 3, so the running sum reads 0.75, then 1.
            if (x1i <= x0i + 1) {
                const float xmf = 0.5f * (x + xNext) - x0Floor;
                add(y, x0i, d - d * xmf);
                add(y, x0i + 1, d * xmf);
            } else {
                // The edge crosses several columns, and s is the share of its height per column.
                // The parts added to the cells total d. From x = 0.5 to 2.5, s is 0.5, a0 and am
                // are 0.0625, and the cells get 0.0625, 0.4375, 0.4375 and 0.0625.
                const float s = 1.0f / (x1 - x0);
                const float x0f = x0 - x0Floor;
                const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
                const float x1f = x1 - x1Ceil + 1.0f;
                const float am = 0.5f * s * x1f * x1f;
                add(y, x0i, d * a0);
                if (x1i == x0i + 2) {
                    add(y, x0i + 1, d * (1.0f - a0 - am));
                } else {
                    const float a1 = s * (1.5f - x0f);
                    add(y, x0i + 1, d * (a1 - a0));
                    for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                        add(y, xi, d * s);
                    const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                    add(y, x1i - 1, d * (1.0f - a2 - am));
                }
                add(y, x1i, d * am);
            }
            x = xNext;
        }
    }

    int width_, height_, stride_;
    std::vector<float> cells_;
};

}  // namespace

Mask rasterize(const Path& pixelPath, int canvasWidth, int canvasHeight) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& contour : pixelPath.contours()) {
        for (Vec2 p : contour) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    // Without any points the limits keep their start values, and the mask is empty.
    if (minX > maxX) return {};
    // Rounding outward keeps pixels that are only partly covered; clamping drops what lies off the
    // canvas.
    const int x0 = std::clamp(static_cast<int>(std::floor(minX)), 0, canvasWidth);
    const int y0 = std::clamp(static_cast<int>(std::floor(minY)), 0, canvasHeight);
    const int x1 = std::clamp(static_cast<int>(std::ceil(maxX)), 0, canvasWidth);
    const int y1 = std::clamp(static_cast<int>(std::ceil(maxY)), 0, canvasHeight);
    if (x1 <= x0 || y1 <= y0) return {};
    Accumulator acc(x1 - x0, y1 - y0);
    const Vec2 origin{static_cast<float>(x0), static_cast<float>(y0)};
    for (const auto& contour : pixelPath.contours()) {
        for (size_t i = 0; i < contour.size(); ++i) {
            // The modulo adds the closing edge from the last point to the first.
            acc.edge(contour[i] - origin, contour[(i + 1) % contour.size()] - origin);
        }
    }
    return acc.toMask(x0, y0);
}

}  // namespace artgen

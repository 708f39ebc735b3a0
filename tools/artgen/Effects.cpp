/*
 * Adds blur, outline, shadow and inner shading to finished pixel canvases. Each decoration derives
 * a second canvas from the layer's shape by blurring or growing it; outline and shadow then draw
 * the layer on top and replace it, while the inner shade changes its pixels in place. Sizes are in
 * pixels and canvases keep their size, so whatever reaches past the border is lost.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

// Averages along rows or columns with a running sum, so the work per pixel doesn't grow with the
// radius. Samples outside the image add nothing but still count in the divisor, so they act as
// transparent.
void boxPass(std::vector<Color>& data, int w, int h, int radius, bool horizontal) {
    std::vector<Color> line(static_cast<size_t>(horizontal ? w : h));
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) {
            return horizontal ? static_cast<size_t>(l) * w + i : static_cast<size_t>(i) * w + l;
        };
        Color sum{};
        auto addAt = [&](int i, float sign) {
            if (i < 0 || i >= n) return;
            const Color& c = data[idx(i)];
            sum.r += c.r * sign;
            sum.g += c.g * sign;
            sum.b += c.b * sign;
            sum.a += c.a * sign;
        };
        for (int i = -radius; i <= radius; ++i)
            addAt(i, 1.0f);
        for (int i = 0; i < n; ++i) {
            // Results wait in a scratch line because the sum must later subtract the original
            // values; writing straight to `data` would mix in blurred ones.
            line[static_cast<size_t>(i)] = {sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
            addAt(i + radius + 1, 1.0f);
            addAt(i - radius, -1.0f);
        }
        for (int i = 0; i < n; ++i)
            data[idx(i)] = line[static_cast<size_t>(i)];
    }
}

}  // namespace

Canvas blurred(const Canvas& source, float radius) {
    const int w = source.width(), h = source.height();
    std::vector<Color> data(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[static_cast<size_t>(y) * w + x] = source.at(x, y);
    // A radius of 8 gives lround(4.7) = 5, a box 11 pixels wide. The minimum of 1 means even
    // radius 0 blurs a little.
    const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, w, h, box, true);
        boxPass(data, w, h, box, false);
    }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = data[static_cast<size_t>(y) * w + x];
            // Running sums leave tiny negative residues; keep the image clean.
            c.r = std::max(0.0f, c.r);
            c.g = std::max(0.0f, c.g);
            c.b = std::max(0.0f, c.b);
            c.a = std::clamp(c.a, 0.0f, 1.0f);
            if (c.a < 1e-4f) c = {};
            out.at(x, y) = c;
        }
    return out;
}

Canvas grown(const Canvas& source, float radius, Color color) {
    const int w = source.width(), h = source.height();
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight falls from 1 to 0 across one pixel around the radius, which smooths the
            // edge: with radius 2, a tap 2 pixels away counts 0.5 and one 3 pixels away is
            // dropped.
            const float weight =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0.0f) taps.push_back({dx, dy, weight});
        }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = 0.0f;
            for (const Tap& t : taps) {
                const int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                // Taking the maximum instead of a sum keeps solid areas at 1 and stops faint
                // pixels from piling up.
                a = std::max(a, source.at(sx, sy).a * t.weight);
                if (a >= 1.0f) break;
            }
            const float alpha = a * color.a;
            // Canvas pixels are premultiplied, so the colour is scaled by the alpha.
            out.at(x, y) = {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
        }
    return out;
}

void addOutline(Canvas& layer, float thickness, Color color) {
    Canvas out = grown(layer, thickness, color);
    out.draw(layer, 0, 0);
    layer = std::move(out);
}

void addShadow(Canvas& layer, Vec2 offset, float blur, Color color) {
    Canvas shadow = blurred(layer.tinted(color), blur);
    Canvas out(layer.width(), layer.height());
    out.draw(shadow, static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)));
    out.draw(layer, 0, 0);
    layer = std::move(out);
}

void addInnerShade(Canvas& layer, float radius, Color color) {
    // Blurring the shape's alpha gives less than full alpha near its edges; that shortfall is the rim.
    const Canvas soft = blurred(layer.tinted(kWhite), radius);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            Color& d = layer.at(x, y);
            if (d.a <= 0.0f) continue;
            // Deep inside, the blurred alpha is 1 and the rim 0; on a straight edge it is about
            // 0.5, so the rim gets about half of the colour's alpha.
            const float rim = std::clamp(1.0f - soft.at(x, y).a, 0.0f, 1.0f) * color.a;
            // Blend the colour over the pixel, scaled to the pixel's own alpha so the edge stays put.
            d.r = d.r * (1.0f - rim) + color.r * rim * d.a;
            d.g = d.g * (1.0f - rim) + color.g * rim * d.a;
            d.b = d.b * (1.0f - rim) + color.b * rim * d.a;
        }
}

}  // namespace artgen

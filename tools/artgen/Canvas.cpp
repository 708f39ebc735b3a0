/*
 * Stores an image with premultiplied alpha and composites colours or other canvases over it.
 * Colours passed in as straight are multiplied by their alpha on entry, whereas pixels read from a
 * canvas already are.
 */
#include "Canvas.h"

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::blend(int x, int y, Color straight, float coverage) {
    // Pixels off the canvas are ignored, so shapes may overhang its edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(straight.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Color& d = at(x, y);
    const float keep = 1.0f - a;
    // Half-transparent red over an empty pixel stores r = 0.5 and a = 0.5.
    d.r = straight.r * a + d.r * keep;
    d.g = straight.g * a + d.g * keep;
    d.b = straight.b * a + d.b * keep;
    d.a = a + d.a * keep;
}

void Canvas::draw(const Canvas& source, int dx, int dy, float opacity) {
    for (int y = 0; y < source.height(); ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < source.width(); ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            const Color s = source.at(x, y);
            if (s.a <= 0.0f) continue;
            Color& d = at(tx, ty);
            const float keep = 1.0f - s.a * opacity;
            // The source colour already contains its alpha, so only opacity is applied;
            // multiplying by s.a again would darken soft edges.
            d.r = s.r * opacity + d.r * keep;
            d.g = s.g * opacity + d.g * keep;
            d.b = s.b * opacity + d.b * keep;
            d.a = s.a * opacity + d.a * keep;
        }
    }
}

void Canvas::fade(float opacity) {
    for (Color& p : pixels_) {
        p.r *= opacity;
        p.g *= opacity;
        p.b *= opacity;
        p.a *= opacity;
    }
}

Canvas Canvas::tinted(Color straight) const {
    Canvas out(width_, height_);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Only the alpha of the old pixel survives, giving a flat silhouette in the new colour.
        const float a = pixels_[i].a * straight.a;
        out.pixels_[i] = {straight.r * a, straight.g * a, straight.b * a, a};
    }
    return out;
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    // The negative offset moves (x, y) to the new origin, and draw clips whatever falls outside.
    out.draw(*this, -x, -y);
    return out;
}

}  // namespace artgen

/*
 * Fills paths on a canvas through a current transform and a stack of clips. A path is transformed
 * and rasterized to a coverage mask, then fillMask scales coverage by opacity and clip and blends
 * the paint in.
 */
#include "Painter.h"

namespace artgen {

Painter::Painter(Canvas& canvas) : canvas_(canvas) {}

void Painter::useUnits(float pixelsPerUnit, Vec2 originPixel) {
    // The negative y scale turns y upwards: at 32 px per unit with origin (80, 80), point (1, 1)
    // lands on pixel (112, 48).
    transform_ = Affine{pixelsPerUnit, 0, 0, -pixelsPerUnit, originPixel.x, originPixel.y};
}

void Painter::save() {
    // Stores the transform but not the clips, which have their own push and pop.
    saved_.push_back({transform_});
}

void Painter::restore() {
    // Needs a matching save.
    transform_ = saved_.back().transform;
    saved_.pop_back();
}

void Painter::translate(float x, float y) {
    transform_ = transform_.then(Affine::translation(x, y));
}
void Painter::rotate(float degrees) {
    transform_ = transform_.then(Affine::rotation(degrees));
}
void Painter::scale(float sx, float sy) {
    transform_ = transform_.then(Affine::scaling(sx, sy));
}

Mask Painter::coverage(const Path& path) const {
    return rasterize(path.transformed(transform_), canvas_.width(), canvas_.height());
}

void Painter::fill(const Path& path, const Paint& paint, float opacity) {
    fillMask(coverage(path), paint, opacity);
}

void Painter::fillMask(const Mask& mask, const Paint& paint, float opacity) {
    const Affine toLocal = transform_.inverse();
    const std::vector<float>* clip = clips_.empty() ? nullptr : clips_.back().get();
    for (int y = mask.y0; y < mask.y0 + mask.height; ++y) {
        for (int x = mask.x0; x < mask.x0 + mask.width; ++x) {
            float cov =
                mask.coverage[static_cast<size_t>(y - mask.y0) * mask.width + (x - mask.x0)] * opacity;
            if (clip) cov *= (*clip)[static_cast<size_t>(y) * canvas_.width() + x];
            if (cov <= 0.0f) continue;
            // Paints work in local coordinates, so the pixel's centre is mapped back through the
            // inverse transform.
            const Vec2 local = toLocal.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            canvas_.blend(x, y, paint(local), cov);
        }
    }
}

void Painter::pushClip(const Path& path) {
    auto clip =
        std::make_shared<std::vector<float>>(static_cast<size_t>(canvas_.width()) * canvas_.height(), 0.0f);
    const Mask m = coverage(path);
    // Multiplying by the enclosing clip means a nested clip can only narrow it; pixels outside the
    // new mask stay 0.
    const std::vector<float>* outer = clips_.empty() ? nullptr : clips_.back().get();
    for (int y = m.y0; y < m.y0 + m.height; ++y) {
        for (int x = m.x0; x < m.x0 + m.width; ++x) {
            const size_t i = static_cast<size_t>(y) * canvas_.width() + x;
            (*clip)[i] = m.at(x, y) * (outer ? (*outer)[i] : 1.0f);
        }
    }
    clips_.push_back(std::move(clip));
}

void Painter::popClip() {
    clips_.pop_back();
}

}  // namespace artgen

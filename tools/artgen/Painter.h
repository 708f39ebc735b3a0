#pragma once

#include <memory>
#include <vector>

#include "Canvas.h"
#include "Paint.h"
#include "Path.h"
#include "Rasterizer.h"

namespace artgen {

// Draws paths onto a canvas through a current transform (local drawing units to pixels) and an
// optional clip. Paints are evaluated in the local units of the fill that uses them.
class Painter {
  public:
    explicit Painter(Canvas& canvas);

    Canvas& canvas() { return canvas_; }

    // Local units with y up, `pixelsPerUnit` pixels each, origin at the given pixel position.
    void useUnits(float pixelsPerUnit, Vec2 originPixel);
    const Affine& transform() const { return transform_; }
    void setTransform(const Affine& m) { transform_ = m; }

    void save();
    void restore();
    void translate(float x, float y);
    void rotate(float degrees);
    void scale(float s) { scale(s, s); }
    void scale(float sx, float sy);

    void fill(const Path& path, const Paint& paint, float opacity = 1.0f);
    void fill(const Path& path, Color color) { fill(path, solid(color)); }
    // Fills a coverage mask given in pixels, painting with the current transform.
    void fillMask(const Mask& mask, const Paint& paint, float opacity = 1.0f);

    // Restricts later fills to the inside of the path until the matching popClip.
    void pushClip(const Path& path);
    void popClip();

    Mask coverage(const Path& path) const;

  private:
    struct State {
        Affine transform;
    };

    Canvas& canvas_;
    Affine transform_;
    std::vector<State> saved_;
    std::vector<std::shared_ptr<std::vector<float>>> clips_;
};

}  // namespace artgen

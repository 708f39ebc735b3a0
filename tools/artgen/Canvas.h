#pragma once

#include <vector>

#include "Color.h"

namespace artgen {

// An RGBA image kept premultiplied, so that blurs and compositing need no special cases.
class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Premultiplied pixel access.
    Color& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Source-over of a straight colour with the given coverage.
    void blend(int x, int y, Color straight, float coverage);
    // Source-over of another canvas placed with its top-left at (dx, dy).
    void draw(const Canvas& source, int dx, int dy, float opacity = 1.0f);
    // Multiplies every pixel's alpha (and premultiplied colour) by a factor.
    void fade(float opacity);
    // The same image with every visible pixel recoloured, keeping its alpha.
    Canvas tinted(Color straight) const;
    // A copy of the rectangle (x, y, w, h); pixels outside read as transparent.
    Canvas crop(int x, int y, int w, int h) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace artgen

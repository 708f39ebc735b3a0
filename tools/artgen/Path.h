#pragma once

#include <vector>

#include "Geometry.h"

namespace artgen {

// Closed polygons filled with the non-zero rule. Every builder winds counter-clockwise (y up),
// so overlapping shapes of one path unite; `reversed()` turns a shape into a hole.
class Path {
  public:
    using Contour = std::vector<Vec2>;

    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    Path& add(const Path& other);

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

    Path transformed(const Affine& m) const;
    Path reversed() const;

    static Path polygon(const std::vector<Vec2>& points);
    static Path rect(float x, float y, float w, float h);
    static Path centeredRect(Vec2 centre, float w, float h);
    static Path roundedRect(float x, float y, float w, float h, float radius);
    static Path centeredRoundedRect(Vec2 centre, float w, float h, float radius);
    static Path ellipse(Vec2 centre, float rx, float ry);
    static Path circle(Vec2 centre, float r) { return ellipse(centre, r, r); }
    static Path capsule(Vec2 a, Vec2 b, float r);
    static Path ring(Vec2 centre, float outer, float inner);
    // Part of a ring between two angles (degrees, counter-clockwise from +x).
    static Path arcBand(Vec2 centre, float outer, float inner, float fromDeg, float toDeg);
    static Path star(Vec2 centre, float outer, float inner, int points, float rotationDeg = 90.0f);
    // A thick polyline with round joins and caps.
    static Path stroke(const std::vector<Vec2>& points, float width, bool closed = false);

  private:
    std::vector<Contour> contours_;
};

}  // namespace artgen

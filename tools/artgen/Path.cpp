/*
 * Builds outlines as lists of points, with curves already flattened into short straight segments,
 * so that later stages only deal with polygons. The drawing calls extend the last contour, while
 * the shape builders put together finished contours, the round ones through one shared arc
 * sampler. A contour needs no closing point, because the rasterizer joins its last point back to
 * its first. The order of points matters, since the winding direction decides whether overlapping
 * contours add up or cancel.
 */
#include "Path.h"

#include <algorithm>

namespace artgen {
namespace {

constexpr int kCurveSteps = 20;
constexpr int kCircleSteps = 96;
constexpr int kCornerSteps = 16;

// Both end angles are included, so `steps` segments give steps + 1 points. A toDeg below fromDeg
// walks the arc clockwise, which arcBand relies on for its inner side.
void arcPoints(Path::Contour& out, Vec2 c, float rx, float ry, float fromDeg, float toDeg, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float t =
            radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

}  // namespace

Path& Path::moveTo(Vec2 p) {
    contours_.push_back({p});
    return *this;
}

// Starts a contour by itself on an empty path, so moveTo is optional before lines.
Path& Path::lineTo(Vec2 p) {
    if (contours_.empty()) contours_.emplace_back();
    contours_.back().push_back(p);
    return *this;
}

// Needs a current point: the last contour must exist and hold at least one point. That point is
// already stored, so sampling starts at step 1, not 0.
Path& Path::quadTo(Vec2 control, Vec2 p) {
    const Vec2 start = contours_.back().back();
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        lineTo(lerp(lerp(start, control, t), lerp(control, p, t), t));
    }
    return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    const Vec2 start = contours_.back().back();
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        const Vec2 a = lerp(start, c1, t), b = lerp(c1, c2, t), c = lerp(c2, p, t);
        lineTo(lerp(lerp(a, b, t), lerp(b, c, t), t));
    }
    return *this;
}

Path& Path::add(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

// A mirroring transform flips the winding of the contours, but it flips them together, so holes
// still cancel.
Path Path::transformed(const Affine& m) const {
    Path out;
    out.contours_.reserve(contours_.size());
    for (const Contour& c : contours_) {
        Contour t;
        t.reserve(c.size());
        for (Vec2 p : c)
            t.push_back(m.apply(p));
        out.contours_.push_back(std::move(t));
    }
    return out;
}

Path Path::reversed() const {
    Path out = *this;
    for (Contour& c : out.contours_)
        std::reverse(c.begin(), c.end());
    return out;
}

Path Path::polygon(const std::vector<Vec2>& points) {
    Path p;
    p.contours_.push_back(points);
    return p;
}

Path Path::rect(float x, float y, float w, float h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::centeredRect(Vec2 centre, float w, float h) {
    return rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
}

Path Path::roundedRect(float x, float y, float w, float h, float radius) {
    // A corner can take at most half of the shorter side: w = 10, h = 4, radius = 5 gives r = 2,
    // and the short ends become half circles.
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r <= 0.0f) return rect(x, y, w, h);
    Path p;
    Contour c;
    arcPoints(c, {x + w - r, y + r}, r, r, -90, 0, kCornerSteps);
    arcPoints(c, {x + w - r, y + h - r}, r, r, 0, 90, kCornerSteps);
    arcPoints(c, {x + r, y + h - r}, r, r, 90, 180, kCornerSteps);
    arcPoints(c, {x + r, y + r}, r, r, 180, 270, kCornerSteps);
    p.contours_.push_back(std::move(c));
    return p;
}

Path Path::centeredRoundedRect(Vec2 centre, float w, float h, float radius) {
    return roundedRect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h, radius);
}

Path Path::ellipse(Vec2 centre, float rx, float ry) {
    Path p;
    Contour c;
    arcPoints(c, centre, rx, ry, 0, 360, kCircleSteps);
    // The sample at 360 degrees repeats the one at 0; without it 96 distinct points remain.
    c.pop_back();
    p.contours_.push_back(std::move(c));
    return p;
}

Path Path::capsule(Vec2 a, Vec2 b, float r) {
    const Vec2 d = b - a;
    // When a equals b, atan2(0, 0) gives 0 and the two half circles form a full circle.
    const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    Path p;
    Contour c;
    arcPoints(c, b, r, r, angle - 90, angle + 90, kCircleSteps / 4);
    arcPoints(c, a, r, r, angle + 90, angle + 270, kCircleSteps / 4);
    p.contours_.push_back(std::move(c));
    return p;
}

Path Path::ring(Vec2 centre, float outer, float inner) {
    Path p = ellipse(centre, outer, outer);
    p.add(ellipse(centre, inner, inner).reversed());
    return p;
}

Path Path::arcBand(Vec2 centre, float outer, float inner, float fromDeg, float toDeg) {
    // Keeps the density of a full circle, so 90 degrees gets 24 steps, with a floor of 4 for short
    // bands.
    const int steps = std::max(4, static_cast<int>(std::fabs(toDeg - fromDeg) / 360.0f * kCircleSteps));
    Path p;
    Contour c;
    arcPoints(c, centre, outer, outer, fromDeg, toDeg, steps);
    arcPoints(c, centre, inner, inner, toDeg, fromDeg, steps);
    p.contours_.push_back(std::move(c));
    return p;
}

Path Path::star(Vec2 centre, float outer, float inner, int points, float rotationDeg) {
    Contour c;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate every 180 / points degrees: a five-pointed star has a corner
        // each 36 degrees, beginning with a tip at rotationDeg.
        const float t = radians(rotationDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        c.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
    }
    return polygon(c);
}

Path Path::stroke(const std::vector<Vec2>& points, float width, bool closed) {
    Path p;
    const float r = width * 0.5f;
    const size_t n = points.size();
    // Written as i + 1 < n because n - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < n; ++i)
        p.add(capsule(points[i], points[i + 1], r));
    // With two points the closing segment would only retrace the first one.
    if (closed && n > 2) p.add(capsule(points[n - 1], points[0], r));
    if (n == 1) p.add(circle(points[0], r));
    return p;
}

}  // namespace artgen

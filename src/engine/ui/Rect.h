#pragma once
// An axis-aligned rectangle in canvas units, origin at its bottom-left corner, y up.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // The overlap of both; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const {
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        const float right = std::min(xMax(), other.xMax()), top = std::min(yMax(), other.yMax());
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    static Rect FromMinMax(const Vector2& lo, const Vector2& hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

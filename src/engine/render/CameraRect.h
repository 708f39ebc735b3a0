#pragma once
// A rectangle on the camera's plane: x is world x, y is world z (depth).
#include "engine/core/Math.h"

namespace engine {

struct CameraRect {
    Vector2 center{0.0f};
    float width = 0.0f;
    float height = 0.0f;

    float left() const { return center.x - 0.5f * width; }
    float right() const { return center.x + 0.5f * width; }
    float bottom() const { return center.y - 0.5f * height; }
    float top() const { return center.y + 0.5f * height; }
    bool Contains(const Vector2& p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
};

}  // namespace engine

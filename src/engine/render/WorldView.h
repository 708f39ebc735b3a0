#pragma once
// How world points land in the output for one frame: the camera looks straight down, world
// x goes right, world z goes up, and y only orders drawing.
#include "engine/core/Math.h"

namespace engine {

struct WorldView {
    Vector2 center{0.0f};  // world x, z at the middle of the output
    float pixelsPerUnit = 1.0f;
    int width = 0;  // output pixels
    int height = 0;

    Vector2 ToPixels(const Vector3& world) const {
        return {0.5f * static_cast<float>(width) + (world.x - center.x) * pixelsPerUnit,
                0.5f * static_cast<float>(height) - (world.z - center.y) * pixelsPerUnit};
    }
    // Whether a pixel-space box [min, max] touches the output.
    bool Touches(const Vector2& min, const Vector2& max) const {
        return max.x >= 0.0f && max.y >= 0.0f && min.x <= static_cast<float>(width) &&
               min.y <= static_cast<float>(height);
    }
};

}  // namespace engine

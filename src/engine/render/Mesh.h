#pragma once
// Triangles built at run time in the owner's local space: vertices, optional per-vertex
// colours (white where missing) and three indices per triangle.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        triangles.clear();
    }
};

}  // namespace engine

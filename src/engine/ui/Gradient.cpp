/*
 * Tints the finished mesh in place, vertex by vertex; a vertex a quarter of the way up the rect
 * takes the blend at t = 0.25.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::ModifyMesh(UiMesh& mesh, Graphic&, const Rect& rect) {
    if (rect.height <= 0.0f) return;
    for (UiMeshPart& part : mesh.parts)
        for (UiVertex& v : part.vertices) {
            // Clamped so vertices outside the rect take the nearest edge's colour.
            const float t = std::clamp((v.position.y - rect.yMin()) / rect.height, 0.0f, 1.0f);
            const Color shade = Lerp(bottomColor, topColor, t);
            v.color =
                Color{v.color.r * shade.r, v.color.g * shade.g, v.color.b * shade.b, v.color.a * shade.a};
        }
}

}  // namespace engine

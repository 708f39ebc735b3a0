/*
 * Builds one rim part for each part of the mesh, holding four shifted, recoloured copies of its
 * triangles, and puts the rims ahead of the original parts.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(UiMesh& mesh, Graphic& graphic, const Rect&) {
    const Vector2 d = effectDistance;
    const Vector2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
    std::vector<UiMeshPart> rim;
    for (const UiMeshPart& part : mesh.parts) {
        UiMeshPart shape{graphic.SilhouetteOf(part.texture), {}, {}};
        for (const Vector2& offset : offsets) {
            // Indices count from the start of the part, so each copy shifts its own by the
            // vertices already there: with 4 vertices, the second copy's index 0 becomes 4.
            const int first = static_cast<int>(shape.vertices.size());
            for (UiVertex v : part.vertices) {
                v.position += offset;
                v.color = Color{effectColor.r, effectColor.g, effectColor.b, effectColor.a * v.color.a};
                shape.vertices.push_back(v);
            }
            for (int index : part.indices)
                shape.indices.push_back(first + index);
        }
        rim.push_back(std::move(shape));
    }
    mesh.parts.insert(mesh.parts.begin(), rim.begin(), rim.end());
}

}  // namespace engine

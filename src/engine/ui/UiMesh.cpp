/*
 * Builds indexed triangles and groups them into parts by texture. Both Add methods append,
 * offsetting their indices by the vertices already in the part.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMeshPart::AddQuad(const Vector2& lo, const Vector2& hi, const Color& color, const Vector2& uvLo,
                         const Vector2& uvHi) {
    const int first = static_cast<int>(vertices.size());
    // uv runs top-down in textures while local y runs up, so the bottom edge takes uvHi.y.
    vertices.push_back({{lo.x, lo.y}, color, {uvLo.x, uvHi.y}});
    vertices.push_back({{hi.x, lo.y}, color, {uvHi.x, uvHi.y}});
    vertices.push_back({{hi.x, hi.y}, color, {uvHi.x, uvLo.y}});
    vertices.push_back({{lo.x, hi.y}, color, {uvLo.x, uvLo.y}});
    // Two triangles share the diagonal from lo to hi; after 4 existing vertices they are 4, 5, 6
    // and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiMeshPart::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

UiMeshPart& UiMesh::PartFor(const Texture* texture) {
    // Textures A, B, A give three parts. The returned reference is good only until another part is
    // added, since the vector may then move its contents.
    if (parts.empty() || parts.back().texture != texture) parts.push_back(UiMeshPart{texture, {}, {}});
    return parts.back();
}

}  // namespace engine

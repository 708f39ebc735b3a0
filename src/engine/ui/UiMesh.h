#pragma once
// The triangles one element draws, in its local space (canvas units, origin at the pivot),
// grouped by texture. Elements fill it, mesh modifiers (outline, gradient) rework it, and
// the renderer moves it to output pixels.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct UiVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct UiMeshPart {
    const Texture* texture = nullptr;  // null: plain colour
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // three per triangle

    // Corners counter-clockwise from the bottom left; uv of the same corners.
    void AddQuad(const Vector2& lo, const Vector2& hi, const Color& color, const Vector2& uvLo,
                 const Vector2& uvHi);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

struct UiMesh {
    std::vector<UiMeshPart> parts;

    // The last part when it uses `texture`, else a new one (keeps drawing order).
    UiMeshPart& PartFor(const Texture* texture);
    void Clear() { parts.clear(); }
};

}  // namespace engine

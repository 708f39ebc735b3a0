/*
 * Builds the strip in two passes over the points, then emits quads. The first pass projects each
 * point, sums the length so far and gathers bounds to skip a line out of view; the second needs
 * both neighbours' pixels to find each joint's side offset. Neighbouring segments share the
 * joint's offset, so their edges meet without gaps.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/DrawBatch.h"
#include "engine/render/WorldView.h"

namespace engine {
namespace {

Vector2 Perpendicular(const Vector2& d) {
    return {-d.y, d.x};
}

Vector2 SafeNormalize(const Vector2& v) {
    const float length = glm::length(v);
    // Coinciding points give a zero direction instead of a division by zero.
    return length > 1e-6f ? v / length : Vector2(0.0f);
}

}  // namespace

void LineRenderer::Emit(const WorldView& view, DrawBatch& batch) {
    const std::size_t n = positions_.size();
    if (n < 2 || width <= 0.0f) return;
    joints_.resize(n);
    const float halfWidth = 0.5f * width * view.pixelsPerUnit;
    float distance = 0.0f;
    Vector2 min(1e30f), max(-1e30f);
    for (std::size_t i = 0; i < n; ++i) {
        joints_[i].pixel = view.ToPixels(positions_[i]);
        if (i > 0)
            distance += glm::length(
                Vector2(positions_[i].x - positions_[i - 1].x, positions_[i].z - positions_[i - 1].z));
        joints_[i].distance = distance;
        min = glm::min(min, joints_[i].pixel);
        max = glm::max(max, joints_[i].pixel);
    }
    if (!view.Touches(min - halfWidth, max + halfWidth)) return;
    for (std::size_t i = 0; i < n; ++i) {
        // End points have a zero direction on their open side, so their normal comes from the one
        // segment they touch.
        const Vector2 in = i > 0 ? SafeNormalize(joints_[i].pixel - joints_[i - 1].pixel) : Vector2(0.0f);
        const Vector2 out =
            i + 1 < n ? SafeNormalize(joints_[i + 1].pixel - joints_[i].pixel) : Vector2(0.0f);
        Vector2 normal = SafeNormalize(Perpendicular(in + out));
        // A mitre keeps the strip's width across a bend, up to a limit at sharp turns.
        const Vector2 segmentNormal = Perpendicular(i > 0 ? in : out);
        // At a right angle the cosine is about 0.71, so the offset grows to 1.41 half widths. The
        // floor of 0.5 caps it at twice the half width.
        const float cosine = std::max(glm::dot(normal, segmentNormal), 0.5f);
        joints_[i].side = normal * (halfWidth / cosine);
    }

    const Color tint(color.r * MaterialColor().r, color.g * MaterialColor().g, color.b * MaterialColor().b,
                     color.a * MaterialColor().a);
    const Texture* tex = texture.get();
    // A width of 2 with a 128 by 64 texture repeats every 4 world units.
    const float repeat =
        tex ? width * static_cast<float>(tex->width()) / static_cast<float>(tex->height()) : 0.0f;
    const Material* mat = sharedMaterial().get();
    const float offset = mat ? mat->GetTextureOffset(Material::kMainTexture).x : 0.0f;
    const float scale = mat ? mat->GetTextureScale(Material::kMainTexture).x : 1.0f;

    auto vertexAt = [&](std::size_t i, float t, float side) {
        const Joint& a = joints_[i];
        const Joint& b = joints_[i + 1];
        return glm::mix(a.pixel, b.pixel, t) + side * glm::mix(a.side, b.side, t);
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!tex) {
            batch.Quad(nullptr, {vertexAt(i, 0, 1), tint, {}}, {vertexAt(i, 1, 1), tint, {}},
                       {vertexAt(i, 1, -1), tint, {}}, {vertexAt(i, 0, -1), tint, {}});
            continue;
        }
        // The texture does not wrap on every renderer, so the segment is cut where one
        // repetition ends and each piece maps into 0..1.
        const float uStart = joints_[i].distance / repeat * scale + offset;
        const float uEnd = joints_[i + 1].distance / repeat * scale + offset;
        // Skips segments without length, and those a zero or negative scale leaves with no forward
        // range, which would also spoil the divisions below.
        if (uEnd <= uStart) continue;
        float u = uStart;
        // A range from 0.5 to 2.25 is cut into 0.5 to 1, 1 to 2 and 2 to 2.25.
        while (u < uEnd) {
            const float tile = std::floor(u);
            const float pieceEnd = std::min(uEnd, tile + 1.0f);
            // Places the piece along the segment: for the middle one above, t runs from 0.29 to
            // 0.86.
            const float t0 = (u - uStart) / (uEnd - uStart), t1 = (pieceEnd - uStart) / (uEnd - uStart);
            // Relative to its tile, the first piece maps to 0.5..1 and the last to 0..0.25.
            const float a = u - tile, b = pieceEnd - tile;
            batch.Quad(tex, {vertexAt(i, t0, 1), tint, {a, 0}}, {vertexAt(i, t1, 1), tint, {b, 0}},
                       {vertexAt(i, t1, -1), tint, {b, 1}}, {vertexAt(i, t0, -1), tint, {a, 1}});
            u = pieceEnd;
        }
    }
}

}  // namespace engine

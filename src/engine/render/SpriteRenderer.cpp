/*
 * Emits a sprite as one textured quad, plus a second white one while the hit effect is active. The
 * corners are computed around the pivot in local units, carried through the world matrix into
 * pixels, and culled against the view before any texture work. Both quads share corners and
 * texture coordinates, so the flash covers the picture exactly.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/WorldView.h"

namespace engine {
namespace {

// The picture's shape in white: drawn over a sprite with the blend as alpha, it lerps the
// sprite's colours towards white.
const Texture& WhiteSilhouette(const Texture& source) {
    struct Entry {
        std::uint64_t version = 0;
        std::unique_ptr<Texture> texture;
    };
    static std::unordered_map<std::uint64_t, Entry> cache;
    Entry& entry = cache[source.id()];
    // A new entry has no texture yet, and its version 0 alone could match the source's. Later the
    // silhouette is rebuilt only when the source's pixels change version.
    if (!entry.texture || entry.version != source.version()) {
        std::vector<std::uint32_t> pixels(source.pixels().size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const Color c = Texture::UnpackRGBA(source.pixels()[i]);
            pixels[i] = Texture::PackRGBA(Color(1, 1, 1, c.a));
        }
        entry.texture = std::make_unique<Texture>(source.width(), source.height(), std::move(pixels));
        entry.version = source.version();
    }
    return *entry.texture;
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void SpriteRenderer::Emit(const WorldView& view, DrawBatch& batch) {
    if (!sprite || !sprite->texture) return;
    const Texture& texture = *sprite->texture;
    const Vector2 size = sprite->sizeInUnits();
    // The pivot lands on the local origin: 64 × 32 pixels at 32 per unit with pivot (0.5, 0) spans
    // x -1..1 and y 0..1.
    const float x0 = -sprite->pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -sprite->pivot.y * size.y, y1 = y0 + size.y;
    const Matrix4 world = transform()->localToWorldMatrix();
    const Vector2 corners[4] = {view.ToPixels(Vector3(world * Vector4(x0, y1, 0, 1))),
                                view.ToPixels(Vector3(world * Vector4(x1, y1, 0, 1))),
                                view.ToPixels(Vector3(world * Vector4(x1, y0, 0, 1))),
                                view.ToPixels(Vector3(world * Vector4(x0, y0, 0, 1)))};
    // A rotated quad can have any corner outermost, so the bounds take all four.
    const Vector2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vector2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    if (!view.Touches(min, max)) return;

    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    float u0 = static_cast<float>(sprite->rect.x) / tw,
          u1 = static_cast<float>(sprite->rect.x + sprite->rect.w) / tw;
    float vTop = static_cast<float>(sprite->rect.y) / th;
    float vBottom = static_cast<float>(sprite->rect.y + sprite->rect.h) / th;
    // Flipping swaps texture coordinates, not corners: the quad stays put even when the pivot is
    // off centre.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const Color tint = Multiply(color, MaterialColor());
    batch.Quad(&texture, {corners[0], tint, {u0, vTop}}, {corners[1], tint, {u1, vTop}},
               {corners[2], tint, {u1, vBottom}}, {corners[3], tint, {u0, vBottom}});

    const float blend = std::clamp(GetFloat(Material::kHitEffectBlend), 0.0f, 1.0f);
    if (blend <= 0.0f) return;
    const Texture& white = WhiteSilhouette(texture);
    // Scaled by the tint's alpha, so a faded sprite flashes as faintly. On an opaque sprite a
    // blend of 0.25 takes a channel of 0.4 to 0.4 × 0.75 + 0.25 = 0.55.
    const Color flash(1, 1, 1, blend * tint.a);
    batch.Quad(&white, {corners[0], flash, {u0, vTop}}, {corners[1], flash, {u1, vTop}},
               {corners[2], flash, {u1, vBottom}}, {corners[3], flash, {u0, vBottom}});
}

}  // namespace engine

/*
 * Builds the triangles for a sprite or flat colour. BuildMesh chooses one of the simple, sliced or
 * filled paths, and the filled path hands radial fills on to AddRadial. Each takes its texture
 * area from SpriteUv. Positions have y pointing up while texture v runs down, so code that pairs
 * the two has to flip one of them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

// The point where a ray from the centre at `degrees` leaves the square [-1, 1]².
Vector2 SquareBoundary(float degrees) {
    const float radians = glm::radians(degrees);
    const Vector2 d{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component pushes the unit vector out to the square's edge: 0 degrees
    // gives (1, 0) and 45 degrees gives the corner (1, 1).
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    // A 64x64 sprite at 200 pixels per unit gets 64 * (100 / 200) = 32 units a side.
    if (auto* rt = GetComponent<RectTransform>())
        rt->sizeDelta = sprite->sizeInPixels() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit);
}

Image::UvRect Image::SpriteUv() const {
    UvRect uv;
    // Without a texture the default 0..1 range stands.
    if (!sprite || !sprite->texture) return uv;
    const Vector2 texSize{static_cast<float>(sprite->texture->width()),
                          static_cast<float>(sprite->texture->height())};
    const PixelRect& r = sprite->rect;
    uv.lo = Vector2(static_cast<float>(r.x), static_cast<float>(r.y)) / texSize;
    uv.hi = Vector2(static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h)) / texSize;
    return uv;
}

void Image::BuildMesh(UiMesh& mesh, const Rect& rect, float) {
    UiMeshPart& part = mesh.PartFor(sprite ? sprite->texture.get() : nullptr);
    const bool hasBorder = sprite && sprite->border != Vector4(0.0f);
    // A sliced image whose sprite has no border is drawn as a simple one.
    if (type == Type::Sliced && hasBorder)
        AddSliced(part, rect);
    else if (type == Type::Filled)
        AddFilled(part, rect);
    else
        AddSimple(part, rect);
}

void Image::AddSimple(UiMeshPart& part, Rect rect) const {
    if (preserveAspect && sprite && sprite->rect.w > 0 && sprite->rect.h > 0) {
        const float aspect = static_cast<float>(sprite->rect.w) / static_cast<float>(sprite->rect.h);
        const Vector2 centre = rect.center();
        // Only the side that is too long shrinks, about the centre: a square sprite in a 200x100
        // rect is drawn 100x100 in the middle.
        if (rect.width / rect.height > aspect)
            rect.width = rect.height * aspect;
        else
            rect.height = rect.width / aspect;
        rect.x = centre.x - rect.width * 0.5f;
        rect.y = centre.y - rect.height * 0.5f;
    }
    const UvRect uv = SpriteUv();
    part.AddQuad(rect.min(), rect.max(), color, uv.lo, uv.hi);
}

void Image::AddSliced(UiMeshPart& part, const Rect& rect) const {
    const UvRect uv = SpriteUv();
    const float unitsPerPixel = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
    // border is left, bottom, right, top in sprite pixels.
    Vector4 border = sprite->border * unitsPerPixel;
    // Borders wider than the element shrink together so the corners still meet.
    const float shrinkX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
    const float shrinkY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
    // With left and right borders of 30 on a 40 wide element, the factor is 40 / 60 and each
    // becomes 20; the middle column then has no width and is skipped below.
    border.x *= shrinkX;
    border.z *= shrinkX;
    border.y *= shrinkY;
    border.w *= shrinkY;

    const Vector2 texSize{static_cast<float>(sprite->texture->width()),
                          static_cast<float>(sprite->texture->height())};
    // Taken from the unshrunk border, so shrunken corners show their whole artwork squeezed rather
    // than cut off.
    const Vector4 uvBorder = sprite->border / Vector4(texSize.x, texSize.y, texSize.x, texSize.y);
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const float us[4] = {uv.lo.x, uv.lo.x + uvBorder.x, uv.hi.x - uvBorder.z, uv.hi.x};
    // Texture v runs down: the bottom of the element is the bottom (high v) of the sprite.
    const float vs[4] = {uv.hi.y, uv.hi.y - uvBorder.y, uv.lo.y + uvBorder.w, uv.lo.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            // vs falls as the row rises, so vs[row + 1] is the lower v and belongs in the first
            // texture corner, matching the uv.lo, uv.hi order of AddSimple.
            part.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, color, {us[col], vs[row + 1]},
                         {us[col + 1], vs[row]});
        }
}

void Image::AddFilled(UiMeshPart& part, const Rect& rect) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        AddRadial(part, rect, amount);
        return;
    }
    UvRect uv = SpriteUv();
    Vector2 lo = rect.min(), hi = rect.max();
    if (fillMethod == FillMethod::Horizontal) {
        // Geometry and texture are cut by the same fraction, so the fill reveals the sprite
        // instead of squeezing it.
        const float width = rect.width * amount, uvWidth = (uv.hi.x - uv.lo.x) * amount;
        if (fillOrigin == Right) {
            lo.x = hi.x - width;
            uv.lo.x = uv.hi.x - uvWidth;
        } else {
            hi.x = lo.x + width;
            uv.hi.x = uv.lo.x + uvWidth;
        }
    } else {
        const float height = rect.height * amount, uvHeight = (uv.hi.y - uv.lo.y) * amount;
        if (fillOrigin == Top) {
            lo.y = hi.y - height;
            // Filling from the top keeps the low v end, because that is the top of the sprite; the
            // branch below keeps the high v end.
            uv.hi.y = uv.lo.y + uvHeight;
        } else {
            hi.y = lo.y + height;
            uv.lo.y = uv.hi.y - uvHeight;
        }
    }
    part.AddQuad(lo, hi, color, uv.lo, uv.hi);
}

void Image::AddRadial(UiMeshPart& part, const Rect& rect, float amount) const {
    // Indexed by RadialOrigin; angles run counter-clockwise from the right, so the bottom is -90
    // degrees.
    static constexpr float kStartDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStartDegrees[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float end = start + direction * amount * 360.0f;
    const UvRect uv = SpriteUv();

    const auto vertexAt = [&](const Vector2& square) {
        const Vector2 t = (square + 1.0f) * 0.5f;  // 0..1 across the rect, y up
        const Vector2 position = rect.min() + t * rect.size();
        const Vector2 texture{uv.lo.x + (uv.hi.x - uv.lo.x) * t.x, uv.hi.y - (uv.hi.y - uv.lo.y) * t.y};
        return UiVertex{position, color, texture};
    };

    // The sector's outline follows the rect: start, every corner passed, end.
    std::vector<float> angles{start};
    float angle = start;
    while (true) {
        // Finds the next multiple of 90 plus 45 in the direction of travel. From -90 clockwise,
        // floor(-135 / 90) = -2 gives the corner at -135.
        float corner = 45.0f + 90.0f * (fillClockwise ? std::floor((angle - 45.0f) / 90.0f)
                                                      : std::ceil((angle - 45.0f) / 90.0f));
        // When the angle already sits on a corner, the formula returns that same corner; stepping
        // on by 90 degrees keeps the loop advancing.
        if (direction * (corner - angle) <= 1e-4f) corner += direction * 90.0f;
        // A half fill clockwise from the bottom ends at -270: corners -135 and -225 are added, and
        // -315 lies past the end and stops the loop.
        if (direction * (end - corner) <= 0.0f) break;
        angles.push_back(corner);
        angle = corner;
    }
    angles.push_back(end);

    const UiVertex centre = vertexAt({0.0f, 0.0f});
    // A fan around the centre, one triangle per pair of neighbouring angles. Without the corner
    // points, a triangle would cut straight across the rect's corner.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        part.AddTriangle(centre, vertexAt(SquareBoundary(angles[i])),
                         vertexAt(SquareBoundary(angles[i + 1])));
}

}  // namespace engine

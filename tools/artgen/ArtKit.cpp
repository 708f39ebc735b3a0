/*
 * Shared drawing helpers: they set up a canvas measured in units, turn it into a named picture,
 * and provide the rim and lighting used on shapes.
 */
#include "ArtKit.h"

#include <cmath>

namespace artgen {

Canvas drawInUnits(float widthUnits, float heightUnits, float pixelsPerUnit, Vec2 pivot,
                   const std::function<void(Painter&)>& draw) {
    const int w = static_cast<int>(std::lround(widthUnits * pixelsPerUnit));
    const int h = static_cast<int>(std::lround(heightUnits * pixelsPerUnit));
    Canvas canvas(w, h);
    Painter painter(canvas);
    // Pivots count y from the bottom while pixel rows count from the top, hence the flip: pivot
    // (0.5, 0) on a 64 by 32 canvas puts the origin at pixel (32, 32), the bottom edge.
    painter.useUnits(pixelsPerUnit,
                     {pivot.x * static_cast<float>(w), (1.0f - pivot.y) * static_cast<float>(h)});
    draw(painter);
    return canvas;
}

Picture worldPicture(const std::string& name, float widthUnits, float heightUnits, Vec2 pivot,
                     const std::function<void(Painter&)>& draw, float outlinePixels) {
    Picture p{name, drawInUnits(widthUnits, heightUnits, kWorldPixelsPerUnit, pivot, draw), pivot,
              std::nullopt};
    if (outlinePixels > 0.0f) addOutline(p.image, outlinePixels, kOutline);
    return p;
}

void edged(Painter& p, const Path& shape, const Path& grownShape, const Paint& paint) {
    p.fill(grownShape, kOutline);
    p.fill(shape, paint);
}

Paint litFrom(Color base, Vec2 centre, float size, float contrast) {
    // This direction has length 1 (0.36 + 0.64), so the gradient reaches exactly size to each side
    // of the centre.
    const Vec2 dir{-0.6f, 0.8f};
    return linear(centre + dir * size, centre - dir * size, shade(base, contrast), shade(base, -contrast));
}

}  // namespace artgen

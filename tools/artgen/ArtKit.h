#pragma once

#include <functional>

#include "Canvas.h"
#include "Effects.h"
#include "Noise.h"
#include "Painter.h"
#include "SpriteWriter.h"

namespace artgen {

// A canvas of the given size in units, with the painter's origin at `pivot` (0..1, bottom-left) and
// y up; `draw` paints in units.
Canvas drawInUnits(float widthUnits, float heightUnits, float pixelsPerUnit, Vec2 pivot,
                   const std::function<void(Painter&)>& draw);

// A picture drawn in world units (32 px per unit) with the house outline around its silhouette.
Picture worldPicture(const std::string& name, float widthUnits, float heightUnits, Vec2 pivot,
                     const std::function<void(Painter&)>& draw, float outlinePixels = 3.0f);

// Fills a shape with a thin dark rim first (`grownShape` is the shape a little larger), so parts
// drawn over one another stay apart.
void edged(Painter& p, const Path& shape, const Path& grownShape, const Paint& paint);

// Top-left lighting used by every shaded shape: lighter towards (-x, +y).
Paint litFrom(Color base, Vec2 centre, float size, float contrast = 0.22f);

}  // namespace artgen

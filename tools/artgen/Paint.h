#pragma once

#include <functional>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace artgen {

// A paint gives the straight colour at a point of the drawing's own (local) coordinates.
using Paint = std::function<Color(Vec2)>;

struct ColorStop {
    float at = 0.0f;
    Color color;
};

Paint solid(Color c);
// Colour along the line from `from` (0) to `to` (1), clamped beyond both ends.
Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint linear(Vec2 from, Vec2 to, Color start, Color end);
// Colour by distance from `centre`, 0 at the centre and 1 at `radius`.
Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);
// Brightens and darkens a paint by fractal value noise of the given feature size.
Paint grainy(Paint base, float amount, float featureSize, uint32_t seed);

Color sampleStops(const std::vector<ColorStop>& stops, float t);

}  // namespace artgen

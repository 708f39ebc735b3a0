/*
 * Builds paints, functions that return a colour for a point, from solid colours, gradients and
 * noise. Gradients reduce the point to a position from 0 to 1 and look it up with sampleStops;
 * grainy wraps another paint and shades its result.
 */
#include "Paint.h"

#include <algorithm>

#include "Noise.h"

namespace artgen {

Color sampleStops(const std::vector<ColorStop>& stops, float t) {
    // Needs at least one stop, in ascending order; positions outside the stops take the nearest
    // end colour.
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float u = span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f;
            return mix(stops[i - 1].color, stops[i].color, u);
        }
    }
    return stops.back().color;
}

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    const Vec2 axis = to - from;
    // Avoids a division by zero when both points coincide; the first stop's colour then applies
    // everywhere.
    const float len2 = std::max(dot(axis, axis), 1e-12f);
    return [from, axis, len2, stops = std::move(stops)](Vec2 p) {
        return sampleStops(stops, std::clamp(dot(p - from, axis) / len2, 0.0f, 1.0f));
    };
}

Paint linear(Vec2 from, Vec2 to, Color start, Color end) {
    return linear(from, to, {{0, start}, {1, end}});
}

Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    return [centre, radius, stops = std::move(stops)](Vec2 p) {
        return sampleStops(stops, std::clamp(length(p - centre) / radius, 0.0f, 1.0f));
    };
}

Paint grainy(Paint base, float amount, float featureSize, uint32_t seed) {
    return [base = std::move(base), amount, featureSize, seed](Vec2 p) {
        // Called without a period, so this grain does not repeat.
        const float n = fractalNoise(p.x / featureSize, p.y / featureSize, 3, seed) * 2.0f - 1.0f;
        return shade(base(p), n * amount);
    };
}

}  // namespace artgen

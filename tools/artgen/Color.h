/*
 * Supplies the float colour value that the drawing code fills with, and small helpers that return
 * a new colour: built from a 0xRRGGBB number, mixed, lightened, darkened or given another alpha.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

// Straight (not premultiplied) linear-blend colour, components 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

inline Color hex(uint32_t rgb, float alpha = 1.0f) {
    // For 0xff9b2f this gives r = 255/255 = 1, g = 155/255 = 0.61 and b = 47/255 = 0.18.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline Color mix(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// Positive amounts move towards white, negative towards black; alpha is kept.
inline Color shade(Color c, float amount) {
    const Color target = amount >= 0.0f ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    // The sign has already picked the target, so only the size counts: -0.25 goes a quarter of the
    // way to black.
    return mix(c, target, std::clamp(amount < 0.0f ? -amount : amount, 0.0f, 1.0f));
}

inline Color withAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

inline const Color kTransparent{0, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kOutline = hex(0x1b1d26);

}  // namespace artgen

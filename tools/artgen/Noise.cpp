/*
 * Produces repeatable pseudo-random values, both as noise over the plane and as a number sequence.
 * Lattice points are hashed, valueNoise blends the four hashes around a point, and fractalNoise
 * adds octaves of that; Random keeps its own state and is independent of them.
 */
#include "Noise.h"

#include <cmath>

namespace artgen {
namespace {

int wrap(int v, int period) {
    // The % operator keeps the sign, so -1 with period 8 gives -1 and is lifted to 7. A period of
    // 0 or less means no repetition.
    if (period <= 0) return v;
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float latticeValue(int x, int y, uint32_t seed) {
    // Unsigned arithmetic makes overflow wrap in a defined way, also for negative coordinates.
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float valueNoise(float x, float y, uint32_t seed, int period) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float v00 = latticeValue(wrap(ix, period), wrap(iy, period), seed);
    // The right neighbour is wrapped after adding 1, so the last lattice cell blends back into
    // column 0.
    const float v10 = latticeValue(wrap(ix + 1, period), wrap(iy, period), seed);
    const float v01 = latticeValue(wrap(ix, period), wrap(iy + 1, period), seed);
    const float v11 = latticeValue(wrap(ix + 1, period), wrap(iy + 1, period), seed);
    const float top = v00 + (v10 - v00) * tx;
    const float bottom = v01 + (v11 - v01) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, uint32_t seed, int period) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f, frequency = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the frequency, 8, 16, 32, so all octaves repeat over the same
        // distance.
        sum += valueNoise(x * frequency, y * frequency, seed + static_cast<uint32_t>(i) * 101u,
                          period > 0 ? period * static_cast<int>(frequency) : 0) *
               amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return sum / total;
}

uint32_t Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Random::uniform(float lo, float hi) {
    // Both ends can occur.
    return lo + (hi - lo) * static_cast<float>(next() & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

int Random::range(int lo, int hiInclusive) {
    // Needs hiInclusive >= lo.
    return lo + static_cast<int>(next() % static_cast<uint32_t>(hiInclusive - lo + 1));
}

}  // namespace artgen

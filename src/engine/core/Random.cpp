/*
 * Draws every random number from one lazily seeded engine, so InitState makes the sequence that
 * follows repeatable.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Own mapping instead of uniform_int_distribution so a seed plays the same everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the 32-bit draw to 0 through span - 1: with a span of 10, a draw of 2^31 gives 5.
    const std::uint64_t draw = (static_cast<std::uint64_t>(Engine()()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] inclusive.
    const std::uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * 3.14159265f);
    // The square root spreads points evenly over the disc; a plain radius would crowd the centre.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Points outside the ball are redrawn, so calls consume varying numbers of draws.
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine

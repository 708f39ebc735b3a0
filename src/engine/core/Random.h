#pragma once
// One seedable random source for the whole game, with the range rules game code expects:
// integer ranges exclude the maximum, float ranges include it.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Random {
  public:
    static void InitState(std::uint32_t seed);
    // [min, max) for integers; min when max <= min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static std::mt19937& Engine();

    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            const int j = Range(0, i + 1);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        }
    }
};

}  // namespace engine

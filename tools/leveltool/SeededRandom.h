#pragma once
// A random source whose draws are the same on every standard library, so a seed always
// produces the same maps (the standard distributions are free to differ between libraries).
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace leveltool {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [low, high], both included.
    int Between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(double probability) { return static_cast<double>(engine_() >> 11) * 0x1.0p-53 < probability; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Between(0, static_cast<int>(i) - 1))]);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace leveltool

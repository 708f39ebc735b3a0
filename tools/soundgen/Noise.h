#pragma once
// Seeded white noise. Every sound owns its seeds, so a render never depends on the system or the clock.
#include <cstdint>

namespace soundgen {

class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    double next() {
        // xorshift32: tiny, fast and the same on every compiler, unlike the standard distributions.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

    // Uniform in [0, 1).
    double unit() { return 0.5 * (next() + 1.0); }

  private:
    std::uint32_t state_;
};

}  // namespace soundgen

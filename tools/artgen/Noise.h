#pragma once

#include <cstdint>

namespace artgen {

// Deterministic integer hash of a lattice point, 0..1.
float latticeValue(int x, int y, uint32_t seed);
// Smooth value noise, 0..1. With a period > 0 it repeats every `period` units in x and y,
// which keeps floor tiles seamless.
float valueNoise(float x, float y, uint32_t seed, int period = 0);
// Sum of octaves of value noise, 0..1; each octave halves the amplitude and doubles the frequency
// (and the period).
float fractalNoise(float x, float y, int octaves, uint32_t seed, int period = 0);

// Small deterministic random source for placing details.
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t next();
    float uniform(float lo, float hi);
    int range(int lo, int hiInclusive);

  private:
    uint32_t state_;
};

}  // namespace artgen

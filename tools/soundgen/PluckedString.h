#pragma once
// Karplus–Strong string: a noise-filled delay line that averages itself into a decaying pitched tone.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

class PluckedString {
  public:
    // decay per round trip close to 1 rings long; brightness 0..1 shapes the initial pluck.
    PluckedString(int sampleRate, double frequency, double decay, double brightness, std::uint32_t seed);

    double next();

  private:
    std::vector<double> line_;
    std::size_t position_ = 0;
    double decay_;
};

}  // namespace soundgen

#include "soundgen/PluckedString.h"

#include <algorithm>
#include <cmath>

#include "soundgen/Noise.h"

namespace soundgen {

PluckedString::PluckedString(int sampleRate, double frequency, double decay, double brightness,
                             std::uint32_t seed)
    : line_(static_cast<std::size_t>(std::max(2L, std::lround(sampleRate / frequency))), 0.0), decay_(decay) {
    Noise noise(seed);
    double smoothed = 0.0;
    for (double& value : line_) {
        // A softer pluck starts with a smoothed burst, which sounds like a finger instead of a pick.
        smoothed += brightness * (noise.next() - smoothed);
        value = smoothed;
    }
    // Remove the burst's offset so the string rings around zero.
    double mean = 0.0;
    for (double value : line_)
        mean += value;
    mean /= static_cast<double>(line_.size());
    for (double& value : line_)
        value -= mean;
}

double PluckedString::next() {
    const std::size_t following = (position_ + 1) % line_.size();
    const double out = line_[position_];
    line_[position_] = decay_ * 0.5 * (line_[position_] + line_[following]);
    position_ = following;
    return out;
}

}  // namespace soundgen

#pragma once
// Level conversions and the peak every generated file is brought to.
#include <cmath>
#include <vector>

namespace soundgen {

// −1 dBFS: loud, with headroom for the 16-bit rounding and the player's resampler.
inline constexpr double kTargetPeakDbfs = -1.0;

inline double dbfsToLinear(double dbfs) {
    return std::pow(10.0, dbfs / 20.0);
}
inline double linearToDbfs(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0;
}

double peakOf(const std::vector<float>& samples);

// Scales so the largest magnitude lands on the target peak; silence stays silence.
void normalisePeak(std::vector<float>& samples, double targetDbfs = kTargetPeakDbfs);

}  // namespace soundgen

/*
 * Finds a buffer's largest magnitude and scales every sample by the same gain, which keeps the
 * balance between samples and between interleaved channels.
 */
#include "soundgen/Levels.h"

#include <cmath>

namespace soundgen {

double peakOf(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float value : samples)
        peak = std::fmax(peak, std::fabs(static_cast<double>(value)));
    return peak;
}

void normalisePeak(std::vector<float>& samples, double targetDbfs) {
    const double peak = peakOf(samples);
    if (peak <= 0.0) return;
    const double gain = dbfsToLinear(targetDbfs) / peak;
    for (float& value : samples)
        value = static_cast<float>(value * gain);
}

}  // namespace soundgen

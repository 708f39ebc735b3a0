#pragma once
// The one sample loop every voice and effect layer is written against.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace soundgen {

// Effects keep the full band: gun cracks and sparkles live above 11 kHz.
inline constexpr int kEffectRate = 44100;

// Calls sampleAt(t) once per sample, in order, so the callable may carry filter and oscillator state.
// The result closes on an exact zero (a short fade over its last twentieth, 1–30 ms), so a layer cut
// off while still ringing can be mixed anywhere, or wrapped round a loop, without leaving a step.
template <class SampleAt>
std::vector<float> render(double seconds, SampleAt&& sampleAt, int rate = kEffectRate) {
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<float>(sampleAt(static_cast<double>(i) / rate));
    }
    const double fadeSeconds = std::clamp(seconds / 20.0, 0.001, 0.03);
    const auto fade = std::min(count, static_cast<std::size_t>(std::lround(fadeSeconds * rate)));
    for (std::size_t i = 0; i < fade; ++i) {
        out[count - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
    }
    return out;
}

}  // namespace soundgen

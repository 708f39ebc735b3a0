#pragma once
// A finished sound: interleaved frames in [-1, 1] at one sample rate, ready to be encoded.
#include <cstddef>
#include <vector>

namespace soundgen {

struct Clip {
    int sampleRate = 0;
    int channels = 1;
    std::vector<float> samples;  // interleaved: frame f, channel c at f * channels + c

    std::size_t frameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
};

}  // namespace soundgen

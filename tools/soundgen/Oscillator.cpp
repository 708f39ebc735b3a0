#include "soundgen/Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Rounds the corners of a step discontinuity so saws and squares do not alias into hiss at 22 kHz.
double polyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double waveAt(Wave wave, double phase, double increment) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Triangle:
            // Starts at zero like the sine, so a note never opens on a step.
            if (phase < 0.25) return 4.0 * phase;
            if (phase < 0.75) return 2.0 - 4.0 * phase;
            return 4.0 * phase - 4.0;
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, increment);
        case Wave::Square: {
            const double shifted = phase + 0.5 >= 1.0 ? phase - 0.5 : phase + 0.5;
            return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, increment) - polyBlep(shifted, increment);
        }
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(Wave wave, double frequency) {
    const double increment = std::fabs(frequency) / sampleRate_;
    const double value = waveAt(wave, phase_, increment);
    phase_ += increment;
    phase_ -= std::floor(phase_);
    return value;
}

double sineAt(double t, double frequency) {
    return std::sin(2.0 * std::numbers::pi * frequency * t);
}

}  // namespace soundgen

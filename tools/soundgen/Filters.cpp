/*
 * Runs two recursive filters one sample per call, so each signal needs its own instance, fed in
 * time order.
 */
#include "soundgen/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// The cutoff clamp keeps tan below its pole at half the sample rate: at 44100 Hz it stops at 19845
// Hz.
StateVariableFilter::Output StateVariableFilter::process(double input, double cutoff, double q) {
    const double safeCutoff = std::clamp(cutoff, 10.0, 0.45 * sampleRate_);
    const double g = std::tan(std::numbers::pi * safeCutoff / sampleRate_);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - state2_;
    const double v1 = a1 * state1_ + a2 * v3;
    const double v2 = state2_ + a2 * state1_ + a3 * v3;
    state1_ = 2.0 * v1 - state1_;
    state2_ = 2.0 * v2 - state2_;
    return {v2, v1, input - k * v1 - v2};
}

// A positive cutoff puts the coefficient between 0 and 1, so process closes on its input without
// overshooting.
OnePoleLowPass::OnePoleLowPass(double sampleRate, double cutoff)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate)) {}

double OnePoleLowPass::process(double input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

}  // namespace soundgen

/*
 * Stateless level and pitch curves that voices evaluate once per sample, with the time since the
 * note began passed in each time.
 */
#include "soundgen/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// A zero attack or decay skips its branch, so neither is ever divided by.
double heldLevel(const Adsr& envelope, double t) {
    if (t < envelope.attack) return t / envelope.attack;
    const double intoDecay = t - envelope.attack;
    if (intoDecay < envelope.decay) {
        return 1.0 + (envelope.sustain - 1.0) * (intoDecay / envelope.decay);
    }
    return envelope.sustain;
}

}  // namespace

double Adsr::at(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return heldLevel(*this, t);
    const double intoRelease = t - gate;
    if (intoRelease >= release) return 0.0;
    // Release starts from the level reached at the gate: with attack 0.04 and gate 0.02 it falls
    // from 0.5, without a jump.
    return heldLevel(*this, gate) * (1.0 - intoRelease / release);
}

double attackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double glide(double t, double from, double to, double seconds) {
    const double progress = std::clamp(t / seconds, 0.0, 1.0);
    // Equal times give equal ratios: 100 to 30 Hz passes 54.8 Hz halfway.
    return from * std::pow(to / from, progress);
}

double hump(double t, double start, double end) {
    if (t <= start || t >= end) return 0.0;
    return std::sin(std::numbers::pi * (t - start) / (end - start));
}

}  // namespace soundgen

/*
 * Turns a dry sample stream into its room tail or its repeats, one sample per call. Both classes
 * use circular lines that are read and then overwritten at the same slot, so a line's size is its
 * delay. Lines and filter states carry over between calls, so samples must arrive in order and
 * each channel needs its own instance.
 */
#include "soundgen/Space.h"

#include <array>
#include <cmath>

namespace soundgen {

namespace {

// Mutually prime delay lengths at 44.1 kHz; scaled for other rates.
constexpr std::array<int, 6> kCombLengths{1116, 1188, 1277, 1356, 1422, 1557};
constexpr std::array<int, 3> kAllPassLengths{556, 441, 341};
// Brings the tail of white noise to about the input's level, so `wet` reads as a plain mix ratio.
constexpr double kInputGain = 0.09;
constexpr double kAllPassFeedback = 0.5;

// The extra slot keeps the line from being empty when the scaled length rounds to 0, as process
// takes positions modulo its size; 1116 at 22050 Hz gives 558 + 1 = 559 zeros.
std::vector<double> delayLine(int lengthAt44k, int sampleRate, int spread) {
    const double scaled = static_cast<double>(lengthAt44k + spread) * sampleRate / 44100.0;
    return std::vector<double>(static_cast<std::size_t>(std::lround(scaled)) + 1, 0.0);
}

}  // namespace

Reverb::Reverb(int sampleRate, const ReverbSettings& settings, int spread)
    : feedback_(settings.roomSize), damping_(settings.damping) {
    for (int length : kCombLengths)
        combs_.push_back({delayLine(length, sampleRate, spread)});
    for (int length : kAllPassLengths)
        allPasses_.push_back({delayLine(length, sampleRate, spread)});
}

double Reverb::process(double input) {
    double sum = 0.0;
    for (Comb& comb : combs_) {
        const double out = comb.line[comb.position];
        comb.filterState = out * (1.0 - damping_) + comb.filterState * damping_;
        comb.line[comb.position] = input * kInputGain + comb.filterState * feedback_;
        comb.position = (comb.position + 1) % comb.line.size();
        sum += out;
    }
    for (AllPass& pass : allPasses_) {
        const double delayed = pass.line[pass.position];
        pass.line[pass.position] = sum + delayed * kAllPassFeedback;
        pass.position = (pass.position + 1) % pass.line.size();
        sum = delayed - sum;
    }
    return sum;
}

// The delay must come to at least one sample after rounding, because process indexes the line and
// divides by its size.
Echo::Echo(int sampleRate, double delaySeconds, double feedback, double repeatCutoff)
    : line_(static_cast<std::size_t>(std::lround(delaySeconds * sampleRate)), 0.0),
      feedback_(feedback),
      darkening_(sampleRate, repeatCutoff) {}

double Echo::process(double input) {
    const double delayed = line_[position_];
    // The input is stored undimmed, so the first repeat returns at full level; only later ones
    // have been filtered and scaled by feedback.
    line_[position_] = input + darkening_.process(delayed) * feedback_;
    position_ = (position_ + 1) % line_.size();
    return delayed;
}

}  // namespace soundgen

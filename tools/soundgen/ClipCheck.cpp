/*
 * Measures a finished clip and lists what would make it unfit for use. measureClip reduces the
 * samples to a few figures, and clipProblems compares those with the limits below, which differ
 * between one-shot effects and loops. Levels are taken after rounding to 16 bits, so they describe
 * the sound as stored and not the float original.
 */
#include "soundgen/ClipCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "soundgen/Levels.h"
#include "soundgen/WavWriter.h"

namespace soundgen {

namespace {

// As plain amplitudes, the peak must lie between about 0.84 (-1.5 dBFS) and 0.94 (-0.5 dBFS), and
// an rms under 0.01 (-40 dBFS) counts as nearly silent.
constexpr double kHottestPeakDbfs = -0.5;
constexpr double kQuietestPeakDbfs = -1.5;
constexpr double kSilentRmsDbfs = -40.0;
constexpr double kLongestEffectSeconds = 3.0;
constexpr double kShortestLoopSeconds = 16.0;
constexpr double kLongestLoopSeconds = 30.0;
// A one-shot must open and close within a few steps of silence or the player hears a tick.
constexpr double kEffectEdgeLimit = 0.002;
// The seam of a loop may be no steeper than the waveform's own steep passages.
constexpr double kSeamAllowance = 1.0;

// The format must hold exactly one floating-point conversion; text beyond 127 bytes is cut off.
std::string describe(const char* format, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double stored(float sample) {
    return toPcm16(sample) / 32767.0;
}

}  // namespace

ClipStats measureClip(const Clip& clip) {
    ClipStats stats;
    stats.seconds = clip.seconds();
    const std::size_t frames = clip.frameCount();
    const auto channels = static_cast<std::size_t>(clip.channels);
    // A channel count of zero or less also gives no frames, so the code below can index and divide
    // by channels.
    if (frames == 0) {
        stats.peakDbfs = stats.rmsDbfs = linearToDbfs(0.0);
        return stats;
    }
    double peak = 0.0;
    double energy = 0.0;
    std::vector<double> steps;
    steps.reserve(frames * channels);
    // Counted on the raw floats, because after conversion to 16-bit integers a NaN or infinity can
    // no longer be recognised.
    for (float sample : clip.samples) {
        if (!std::isfinite(sample)) ++stats.brokenSamples;
    }
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            const double value = stored(clip.samples[f * channels + c]);
            peak = std::max(peak, std::fabs(value));
            energy += value * value;
            // Steps compare neighbouring frames of the same channel, never left with right. The
            // last frame has no successor here; its jump back to the start is seamStep.
            if (f + 1 < frames)
                steps.push_back(std::fabs(stored(clip.samples[(f + 1) * channels + c]) - value));
        }
    }
    for (std::size_t c = 0; c < channels; ++c) {
        const double first = stored(clip.samples[c]);
        const double last = stored(clip.samples[(frames - 1) * channels + c]);
        // The worst channel counts, so a click on one side is not averaged away by a quiet other
        // side.
        stats.firstSample = std::max(stats.firstSample, std::fabs(first));
        stats.lastSample = std::max(stats.lastSample, std::fabs(last));
        stats.seamStep = std::max(stats.seamStep, std::fabs(first - last));
    }
    if (!steps.empty()) {
        // Takes the 99.9th percentile instead of the maximum, so a few stray clicks do not raise
        // the allowance for the seam. With 1501 steps, 1500 * 0.999 = 1498.5 gives index 1498,
        // leaving two steps above it.
        const auto rank = static_cast<std::ptrdiff_t>(static_cast<double>(steps.size() - 1) * 0.999);
        // nth_element puts the right value at rank without sorting the whole list, which has
        // nearly one entry per sample.
        std::nth_element(steps.begin(), steps.begin() + rank, steps.end());
        stats.steepStep = steps[static_cast<std::size_t>(rank)];
    }
    stats.peakDbfs = linearToDbfs(peak);
    stats.rmsDbfs = linearToDbfs(std::sqrt(energy / static_cast<double>(frames * channels)));
    return stats;
}

// The checks are independent, so one clip can collect several messages; an empty result means none
// applied. Values exactly on a limit pass.
std::vector<std::string> clipProblems(const ClipStats& stats, SoundType type) {
    std::vector<std::string> problems;
    if (stats.brokenSamples > 0) {
        problems.push_back(
            describe("%.0f samples are not numbers", static_cast<double>(stats.brokenSamples)));
    }
    if (stats.peakDbfs > kHottestPeakDbfs)
        problems.push_back(describe("peak %.2f dBFS is too hot", stats.peakDbfs));
    if (stats.peakDbfs < kQuietestPeakDbfs)
        problems.push_back(describe("peak %.2f dBFS is under level", stats.peakDbfs));
    if (stats.rmsDbfs < kSilentRmsDbfs)
        problems.push_back(describe("rms %.2f dBFS is nearly silent", stats.rmsDbfs));
    if (type == SoundType::SoundEffect) {
        if (stats.seconds > kLongestEffectSeconds)
            problems.push_back(describe("%.2f s is long for an effect", stats.seconds));
        // The limit lets through stored levels up to 65, since 65 / 32767 is 0.00198 and 66 /
        // 32767 is just over 0.002.
        if (stats.firstSample > kEffectEdgeLimit)
            problems.push_back(describe("starts on a step of %.4f", stats.firstSample));
        if (stats.lastSample > kEffectEdgeLimit)
            problems.push_back(describe("ends on a step of %.4f", stats.lastSample));
    } else {
        if (stats.seconds < kShortestLoopSeconds || stats.seconds > kLongestLoopSeconds) {
            problems.push_back(describe("loop of %.2f s is outside 16–30 s", stats.seconds));
        }
        // A loop need not start or end near silence; what matters is the jump from last frame to
        // first. With a steepStep of 0.04, a seam of 0.05 is reported and one of 0.04 passes.
        if (stats.seamStep > kSeamAllowance * stats.steepStep) {
            problems.push_back(describe("loop seam jumps by %.4f", stats.seamStep));
        }
    }
    return problems;
}

}  // namespace soundgen

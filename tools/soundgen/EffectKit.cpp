/*
 * These helpers turn layers of raw samples into a finished clip. Voices such as chime and
 * metalClick compute a waveform sample by sample, mixAt places them on a shared buffer, withReverb
 * and withEcho add space, and finishEffect or finishLoopedEffect closes the edges and sets the
 * level. Voices and space effects return new vectors, while mixAt and saturate change the buffer
 * they are given. Finishing comes last, because anything mixed in afterwards would undo the zero
 * edges and the peak level.
 */
#include "soundgen/EffectKit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "soundgen/Envelope.h"
#include "soundgen/Filters.h"
#include "soundgen/Levels.h"
#include "soundgen/Noise.h"
#include "soundgen/Oscillator.h"

namespace soundgen {

namespace {

// Below −50 dB of the peak a tail is lost under anything else the game plays.
constexpr double kTailThreshold = 0.00316;
constexpr double kEdgeFadeInSeconds = 0.0005;
// The cut tail is faded, not chopped: up to this long, and never more than a tenth of the sound.
constexpr double kTailFadeSeconds = 0.04;

// Rounds to the nearest sample, so 0.0005 s at 44100 Hz gives 22. Seconds must not be negative:
// the unsigned cast would make a huge count.
std::size_t samplesFor(double seconds, int rate) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

// The limit is relative to the buffer's own peak, so quiet and loud sounds are cut at the same
// depth. An all-zero buffer is trimmed to nothing.
void trimTail(std::vector<float>& samples) {
    const double limit = peakOf(samples) * kTailThreshold;
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= limit)
        --end;
    samples.resize(end);
}

void fadeEdges(std::vector<float>& samples, int rate) {
    const std::size_t fadeIn = std::min(samples.size(), samplesFor(kEdgeFadeInSeconds, rate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        samples[i] *= static_cast<float>(static_cast<double>(i) / fadeIn);
    // The tenth wins for short sounds: 5000 samples at 44100 Hz fade over 500, not 1764. Below ten
    // samples there is no fade-out, and the loop's division is never reached.
    const std::size_t fadeOut = std::min(samples.size() / 10, samplesFor(kTailFadeSeconds, rate));
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // Reaches exactly zero on the last sample.
        samples[samples.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / fadeOut);
    }
}

}  // namespace

// The target only ever grows, and an empty layer can still extend it to the start point with
// silence. The layer must not be the target itself, since the resize would change both.
void mixAt(std::vector<float>& target, const std::vector<float>& layer, double startSeconds, double gain,
           int rate) {
    const std::size_t start = samplesFor(startSeconds, rate);
    if (target.size() < start + layer.size()) target.resize(start + layer.size(), 0.0f);
    for (std::size_t i = 0; i < layer.size(); ++i)
        target[start + i] += static_cast<float>(layer[i] * gain);
}

std::vector<float> withReverb(const std::vector<float>& dry, const ReverbSettings& settings,
                              double tailSeconds, int rate) {
    std::vector<float> out = dry;
    out.resize(dry.size() + samplesFor(tailSeconds, rate), 0.0f);
    Reverb room(rate, settings);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Past the end of the dry sound the room is fed silence, so what is heard there is only
        // its ringing.
        const double input = i < dry.size() ? dry[i] : 0.0;
        out[i] = static_cast<float>(input + settings.wet * room.process(input));
    }
    return out;
}

std::vector<float> withEcho(const std::vector<float>& dry, double delaySeconds, double feedback, double level,
                            double tailSeconds, int rate) {
    std::vector<float> out = dry;
    out.resize(dry.size() + samplesFor(tailSeconds, rate), 0.0f);
    Echo echo(rate, delaySeconds, feedback, 3500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double input = i < dry.size() ? dry[i] : 0.0;
        out[i] = static_cast<float>(input + level * echo.process(input));
    }
    return out;
}

void saturate(std::vector<float>& samples, double drive) {
    // Levelling first makes drive mean the same for any input level: the peak always lands at
    // tanh(drive), about 0.92 for a drive of 1.6.
    normalisePeak(samples, 0.0);
    for (float& value : samples)
        value = static_cast<float>(std::tanh(drive * value));
}

Clip finishEffect(std::vector<float> samples, int rate) {
    // Trimming must precede the fades, or it would cut away the faded end. Levelling follows them
    // because a fade can lower the peak.
    trimTail(samples);
    fadeEdges(samples, rate);
    normalisePeak(samples);
    return Clip{rate, 1, std::move(samples)};
}

Clip finishLoopedEffect(std::vector<float> samples, int rate) {
    fadeEdges(samples, rate);
    normalisePeak(samples);
    return Clip{rate, 1, std::move(samples)};
}

std::vector<float> chime(double frequency, double seconds, double tau, int rate) {
    return render(
        seconds,
        [&](double t) {
            // The upper partials also pass through the shared envelope, so they die faster than
            // their own constants say: with tau 0.2 the second falls with 1 / (1/0.12 + 1/0.2) =
            // 0.075 s.
            const double body = sineAt(t, frequency) +
                                0.35 * sineAt(t, 2.0 * frequency) * std::exp(-t / 0.12) +
                                0.12 * sineAt(t, 3.01 * frequency) * std::exp(-t / 0.06);
            return body * attackDecay(t, 0.004, tau);
        },
        rate);
}

std::vector<float> blip(double frequency, double gateSeconds, double tau, int rate) {
    Oscillator square(rate);
    Oscillator triangle(rate);
    StateVariableFilter tone(rate);
    // A sustain of 1.0 makes the decay stage flat, so the fall while held comes from tau alone.
    // The 0.01 s release matches the extra length rendered below.
    const Adsr shape{0.002, gateSeconds, 1.0, 0.01};
    return render(
        gateSeconds + 0.01,
        [&](double t) {
            const double raw =
                0.35 * square.next(Wave::Square, frequency) + 0.65 * triangle.next(Wave::Triangle, frequency);
            return tone.lowPass(raw, 6000.0) * shape.at(t, gateSeconds) * std::exp(-t / tau);
        },
        rate);
}

std::vector<float> metalClick(double pitch, double tau, std::uint32_t seed, int rate) {
    Noise noise(seed);
    StateVariableFilter tick(rate);
    static constexpr std::array<double, 4> kRatios{1.0, 2.32, 3.87, 5.41};
    return render(
        tau * 7.0,
        [&](double t) {
            double ring = 0.0;
            for (std::size_t k = 0; k < kRatios.size(); ++k) {
                // Higher partials start weaker and die sooner. Together with the envelope below,
                // partial k falls with tau / (2 + k): for tau 0.04 that is 20 ms for the first and
                // 8 ms for the last.
                ring += sineAt(t, pitch * kRatios[k]) * std::exp(-t * (1.0 + k) / tau) / (1.0 + k);
            }
            const double snap = tick.bandPass(noise.next(), pitch * 2.5, 1.2) * std::exp(-t / 0.003);
            return 0.6 * ring * attackDecay(t, 0.0003, tau) + 1.4 * snap;
        },
        rate);
}

std::vector<float> sparkle(double seconds, int twinkles, std::uint32_t seed, int rate) {
    // A major-pentatonic ladder two octaves up keeps random picks consonant.
    static constexpr std::array<double, 8> kLadder{1568.0, 1760.0, 1976.0, 2349.0,
                                                   2637.0, 3136.0, 3520.0, 3951.0};
    Noise noise(seed);
    std::vector<float> out(samplesFor(seconds, rate), 0.0f);
    for (int i = 0; i < twinkles; ++i) {
        // Each twinkle gets its own slot and is jittered within the first 60% of it, so they
        // neither bunch up nor tick evenly. For 1.1 s and 10 twinkles a slot is 0.077 s. A late
        // chime may still ring past seconds, and mixAt then lengthens the result.
        const double start = seconds * 0.7 * (i + 0.6 * noise.unit()) / twinkles;
        const auto step = static_cast<std::size_t>(noise.unit() * kLadder.size());
        const double gain = 0.5 + 0.5 * noise.unit();
        mixAt(out, chime(kLadder[std::min(step, kLadder.size() - 1)], 0.35, 0.07, rate), start, gain, rate);
    }
    return out;
}

}  // namespace soundgen

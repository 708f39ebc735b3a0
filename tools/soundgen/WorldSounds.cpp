#include "soundgen/WorldSounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "soundgen/EffectKit.h"
#include "soundgen/Envelope.h"
#include "soundgen/Filters.h"
#include "soundgen/Noise.h"
#include "soundgen/Oscillator.h"

namespace soundgen {

Clip makeCoinCollect() {
    // E major arpeggio climbing into the top octave: bright and over in a blink.
    static constexpr std::array<double, 4> kNotes{1318.5, 1661.2, 1975.5, 2637.0};
    constexpr double kStep = 0.045;
    std::vector<float> out;
    for (std::size_t i = 0; i + 1 < kNotes.size(); ++i)
        mixAt(out, blip(kNotes[i], 0.05, 0.06), i * kStep, 0.8);
    const double last = (kNotes.size() - 1) * kStep;
    mixAt(out, blip(kNotes.back(), 0.12, 0.1), last, 0.9);
    mixAt(out, chime(kNotes.back(), 0.3, 0.12), last, 0.4);
    return finishEffect(withEcho(out, 0.09, 0.25, 0.3, 0.3));
}

Clip makeHealthCollect() {
    // A soft C major chime rising over a breath of warmth.
    static constexpr std::array<double, 4> kNotes{523.25, 659.25, 783.99, 1046.5};
    std::vector<float> out;
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        mixAt(out, chime(kNotes[i], 0.7, 0.25), 0.09 * i, 0.6 + 0.1 * i);
    }
    Oscillator warmth(kEffectRate);
    mixAt(out,
          render(0.6,
                 [&](double t) {
                     return warmth.next(Wave::Triangle, glide(t, 261.63, 523.25, 0.4)) * hump(t, 0.0, 0.6);
                 }),
          0.0, 0.25);
    return finishEffect(withReverb(out, {0.78, 0.35, 0.3}, 0.4));
}

Clip makeMineSet() {
    std::vector<float> out;
    // The latch, the arming catch, then one beep to say it is live.
    mixAt(out, metalClick(1100.0, 0.012, 701), 0.0, 1.0);
    mixAt(out, metalClick(1600.0, 0.008, 702), 0.035, 0.6);
    mixAt(out, blip(1760.0, 0.08, 0.2), 0.11, 0.5);
    return finishEffect(withReverb(out, {0.68, 0.45, 0.1}, 0.2));
}

namespace {

// One boot on concrete: the heel's dull thump, then the sole's short gritty scuff.
std::vector<float> footfall(double pitch, std::uint32_t seed) {
    Oscillator heel(kEffectRate);
    Noise grit(seed);
    StateVariableFilter scuff(kEffectRate);
    StateVariableFilter sand(kEffectRate);
    return render(0.16, [&](double t) {
        const double thump =
            heel.next(Wave::Sine, glide(t, 130.0 * pitch, 60.0 * pitch, 0.05)) * attackDecay(t, 0.002, 0.03);
        const double noise = grit.next();
        const double sole = scuff.bandPass(noise, 1300.0 * pitch, 1.4) * attackDecay(t - 0.008, 0.004, 0.03);
        const double fine = sand.highPass(noise, 4200.0) * attackDecay(t - 0.012, 0.002, 0.012);
        return 0.9 * thump + 0.7 * sole + 0.12 * fine;
    });
}

}  // namespace

Clip makeFootsteps() {
    // A brisk walk, about three paces a second; the right foot lands a little lighter and lower.
    constexpr double kPace = 0.34;
    std::vector<float> out(static_cast<std::size_t>(std::lround(2.0 * kPace * kEffectRate)), 0.0f);
    mixAt(out, footfall(1.0, 811), 0.004, 1.0);
    mixAt(out, footfall(0.92, 812), kPace + 0.004, 0.85);
    return finishLoopedEffect(std::move(out));
}

Clip makePlayerDie() {
    Oscillator tone(kEffectRate);
    Oscillator edge(kEffectRate);
    Oscillator hit(kEffectRate);
    StateVariableFilter darkening(kEffectRate);
    const Adsr shape{0.01, 0.2, 0.8, 0.35};
    constexpr double kHeld = 0.85;
    std::vector<float> dry = render(kHeld + 0.4, [&](double t) {
        // A falling tone whose wobble widens as it sinks.
        const double wobbleDepth = 0.05 * std::fmin(t / 0.6, 1.0);
        const double wobble = 1.0 + wobbleDepth * std::sin(2.0 * std::numbers::pi * 5.5 * t);
        const double frequency = glide(t, 660.0, 82.0, 1.0) * wobble;
        const double raw =
            0.6 * tone.next(Wave::Triangle, frequency) + 0.4 * edge.next(Wave::Square, frequency);
        const double voice = darkening.lowPass(raw, glide(t, 5000.0, 500.0, 1.0), 1.0) * shape.at(t, kHeld);
        const double impact = hit.next(Wave::Sine, glide(t, 140.0, 60.0, 0.06)) * attackDecay(t, 0.001, 0.06);
        return 0.8 * voice + 0.8 * impact;
    });
    return finishEffect(withReverb(dry, {0.75, 0.4, 0.18}, 0.3));
}

Clip makePlayerHit() {
    // A dull body thump with a grunt of falling square under it, so a hit on the hero never
    // sounds like the hero's own gun or a wall taking a bullet.
    Oscillator thump(kEffectRate);
    Oscillator grunt(kEffectRate);
    Noise slap(907);
    StateVariableFilter muffle(kEffectRate);
    StateVariableFilter body(kEffectRate);
    std::vector<float> dry = render(0.22, [&](double t) {
        const double low = thump.next(Wave::Sine, glide(t, 180.0, 70.0, 0.08)) * attackDecay(t, 0.001, 0.05);
        const double voice =
            body.lowPass(grunt.next(Wave::Square, glide(t, 240.0, 150.0, 0.12)), 900.0, 0.8) * hump(t, 0.0, 0.16);
        const double hitNoise = muffle.lowPass(slap.next(), 2200.0) * attackDecay(t, 0.0005, 0.015);
        return 0.9 * low + 0.35 * voice + 0.5 * hitNoise;
    });
    return finishEffect(withReverb(dry, {0.7, 0.45, 0.08}, 0.1));
}

Clip makeEnemySpot() {
    // A rising minor third, bright and clipped, with a sting of noise on the first note: heard
    // over the music and the guns, and distinct from every pickup's major arpeggio.
    std::vector<float> out;
    mixAt(out, blip(880.0, 0.06, 0.05), 0.0, 0.8);
    mixAt(out, blip(1046.5, 0.12, 0.09), 0.08, 0.9);
    Noise sting(911);
    StateVariableFilter band(kEffectRate);
    mixAt(out,
          render(0.05, [&](double t) { return band.bandPass(sting.next(), 3500.0, 1.5) * attackDecay(t, 0.0005, 0.012); }),
          0.0, 0.5);
    return finishEffect(withEcho(out, 0.07, 0.2, 0.25, 0.15));
}

}  // namespace soundgen

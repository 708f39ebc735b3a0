#include "soundgen/InterfaceSounds.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "soundgen/EffectKit.h"
#include "soundgen/Envelope.h"
#include "soundgen/Filters.h"
#include "soundgen/Noise.h"
#include "soundgen/Oscillator.h"

namespace soundgen {

namespace {

// Two slightly detuned saws through a filter that opens on the attack: a small synth brass.
std::vector<float> brass(double frequency, double gate) {
    Oscillator low(kEffectRate);
    Oscillator high(kEffectRate, 0.37);
    StateVariableFilter filter(kEffectRate);
    const Adsr shape{0.015, 0.08, 0.75, 0.12};
    return render(gate + shape.release, [&](double t) {
        const double raw =
            0.5 * (low.next(Wave::Saw, frequency * 0.997) + high.next(Wave::Saw, frequency * 1.003));
        const double cutoff = frequency * (1.5 + 5.0 * attackDecay(t, 0.03, 0.15));
        return filter.lowPass(raw, cutoff, 0.9) * shape.at(t, gate);
    });
}

// A round, breathy voice for the sad cadence; vibrato only where a note should ache.
std::vector<float> softVoice(double frequency, double gate, double vibrato) {
    Oscillator body(kEffectRate);
    Oscillator air(kEffectRate);
    StateVariableFilter filter(kEffectRate);
    const Adsr shape{0.04, 0.2, 0.7, 0.35};
    return render(gate + shape.release, [&](double t) {
        const double depth = vibrato * std::fmin(t / 0.4, 1.0);
        const double f = frequency * (1.0 + depth * std::sin(2.0 * std::numbers::pi * 5.0 * t));
        const double raw = 0.75 * body.next(Wave::Triangle, f) + 0.25 * air.next(Wave::Sine, 2.0 * f);
        return filter.lowPass(raw, 1800.0) * shape.at(t, gate);
    });
}

// Band of noise sweeping upwards: the "lift" under an upgrade.
std::vector<float> rise(double seconds, double fromHz, double toHz, std::uint32_t seed) {
    Noise noise(seed);
    StateVariableFilter filter(kEffectRate);
    return render(seconds, [&](double t) {
        return filter.bandPass(noise.next(), glide(t, fromHz, toHz, seconds), 2.0) * hump(t, 0.0, seconds);
    });
}

}  // namespace

Clip makeClick() {
    // Soft and short: it sounds on every button, so it must never tire the ear.
    Oscillator body(kEffectRate);
    StateVariableFilter softening(kEffectRate);
    std::vector<float> out = render(0.05, [&](double t) {
        const double tone =
            body.next(Wave::Sine, glide(t, 1900.0, 1200.0, 0.01)) * attackDecay(t, 0.0008, 0.011);
        const double tick = 0.25 * sineAt(t, 3400.0) * std::exp(-t / 0.003);
        return softening.lowPass(tone + tick, 5000.0);
    });
    return finishEffect(std::move(out));
}

Clip makeRefused() {
    // Two falling buzzes, the second lower: the "uh-uh" every phone game uses for a no. Soft
    // enough to follow a toast without startling.
    std::vector<float> out;
    for (const auto& [start, frequency] : {std::pair{0.0, 220.0}, std::pair{0.11, 165.0}}) {
        Oscillator buzz(kEffectRate);
        StateVariableFilter softening(kEffectRate);
        const Adsr shape{0.005, 0.03, 0.7, 0.04};
        mixAt(out,
              render(0.12,
                     [&](double t) {
                         return softening.lowPass(buzz.next(Wave::Square, frequency), 1400.0, 0.8) *
                                shape.at(t, 0.075);
                     }),
              start, 0.8);
    }
    return finishEffect(withReverb(out, {0.7, 0.5, 0.06}, 0.08));
}

Clip makeMissionComplete() {
    // G C E G – E G: the classic rising call, landing on a held C major with a drum under it.
    struct Note {
        double start;
        double frequency;
        double gate;
    };
    static constexpr std::array<Note, 6> kCall{{{0.0, 392.0, 0.1},
                                                {0.12, 523.25, 0.1},
                                                {0.24, 659.25, 0.1},
                                                {0.36, 783.99, 0.22},
                                                {0.52, 659.25, 0.1},
                                                {0.66, 783.99, 0.95}}};
    std::vector<float> out;
    for (const Note& note : kCall)
        mixAt(out, brass(note.frequency, note.gate), note.start, 0.8);
    const double landing = kCall.back().start;
    mixAt(out, brass(523.25, 0.95), landing, 0.5);
    mixAt(out, brass(659.25, 0.95), landing, 0.45);
    mixAt(out, brass(261.63, 0.95), landing, 0.4);
    Oscillator drum(kEffectRate);
    mixAt(out,
          render(0.8,
                 [&](double t) {
                     return drum.next(Wave::Sine, glide(t, 110.0, 90.0, 0.1)) * attackDecay(t, 0.002, 0.25);
                 }),
          landing, 0.7);
    mixAt(out, sparkle(1.1, 10, 801), landing + 0.05, 0.25);
    return finishEffect(withReverb(out, {0.8, 0.35, 0.25}, 0.6));
}

Clip makeMissionFailed() {
    // iv – V – i in C minor, the top voice sinking Ab → G → F → Eb and wavering on the last note.
    struct Chord {
        double start;
        double gate;
        std::array<double, 4> notes;  // zero: no note
    };
    static constexpr std::array<Chord, 3> kChords{{{0.0, 0.5, {174.61, 207.65, 261.63, 0.0}},
                                                   {0.55, 0.5, {196.0, 246.94, 293.66, 0.0}},
                                                   {1.1, 0.8, {130.81, 155.56, 196.0, 261.63}}}};
    std::vector<float> out;
    for (const Chord& chord : kChords) {
        for (double note : chord.notes) {
            if (note > 0.0) mixAt(out, softVoice(note, chord.gate, 0.0), chord.start, 0.3);
        }
    }
    mixAt(out, softVoice(415.3, 0.5, 0.0), 0.0, 0.7);
    mixAt(out, softVoice(392.0, 0.25, 0.0), 0.55, 0.7);
    mixAt(out, softVoice(349.23, 0.25, 0.0), 0.825, 0.7);
    mixAt(out, softVoice(311.13, 0.8, 0.012), 1.1, 0.75);
    return finishEffect(withReverb(out, {0.8, 0.4, 0.3}, 0.6));
}

Clip makeGunUpgrade() {
    // Metal first (a ratchet on the gun), then a climbing C major flourish with sparkles.
    std::vector<float> out;
    mixAt(out, metalClick(700.0, 0.04, 811), 0.0, 1.0);
    mixAt(out, metalClick(1050.0, 0.03, 812), 0.06, 0.7);
    static constexpr std::array<double, 4> kNotes{1046.5, 1318.5, 1568.0, 2093.0};
    for (std::size_t i = 0; i + 1 < kNotes.size(); ++i) {
        mixAt(out, blip(kNotes[i], 0.05, 0.08), 0.12 + 0.05 * i, 0.5);
    }
    mixAt(out, blip(kNotes.back(), 0.15, 0.2), 0.27, 0.55);
    mixAt(out, rise(0.35, 800.0, 5000.0, 813), 0.05, 0.6);
    mixAt(out, sparkle(0.7, 7, 814), 0.3, 0.3);
    return finishEffect(withReverb(out, {0.75, 0.4, 0.15}, 0.5));
}

Clip makePlayerUpgrade() {
    // No metal: a rising glide into D major bells, the hero growing rather than a tool being tuned.
    std::vector<float> out;
    Oscillator glideTone(kEffectRate);
    mixAt(out,
          render(0.4,
                 [&](double t) {
                     return glideTone.next(Wave::Triangle, glide(t, 320.0, 1280.0, 0.35)) * hump(t, 0.0, 0.4);
                 }),
          0.0, 0.35);
    static constexpr std::array<double, 4> kNotes{587.33, 739.99, 880.0, 1174.66};
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        mixAt(out, chime(kNotes[i], 0.5, 0.2), 0.1 + 0.08 * i, 0.6);
    mixAt(out, chime(1174.66, 0.7, 0.3), 0.42, 0.5);
    mixAt(out, chime(1760.0, 0.7, 0.3), 0.42, 0.4);
    mixAt(out, sparkle(0.8, 9, 821), 0.35, 0.3);
    return finishEffect(withReverb(out, {0.75, 0.35, 0.22}, 0.4));
}

Clip makeGunEquip() {
    // Two clacks of the gun going into the hands and a glint.
    std::vector<float> out;
    mixAt(out, metalClick(1300.0, 0.015, 831), 0.0, 0.8);
    mixAt(out, metalClick(800.0, 0.03, 832), 0.07, 1.0);
    Oscillator weight(kEffectRate);
    mixAt(out,
          render(0.06,
                 [&](double t) {
                     return weight.next(Wave::Sine, glide(t, 170.0, 110.0, 0.03)) *
                            attackDecay(t, 0.001, 0.018);
                 }),
          0.07, 0.6);
    mixAt(out, chime(2637.0, 0.25, 0.08), 0.13, 0.35);
    mixAt(out, chime(3951.0, 0.25, 0.08), 0.18, 0.3);
    return finishEffect(withReverb(out, {0.7, 0.45, 0.1}, 0.2));
}

Clip makeDailyRewardCollect() {
    // A run of coin "tings", each a rising pair, then a C major chord glittering out.
    static constexpr std::array<std::array<double, 2>, 5> kTings{
        {{987.77, 1318.5}, {1174.66, 1568.0}, {1318.5, 1760.0}, {1568.0, 2093.0}, {1760.0, 2349.3}}};
    std::vector<float> out;
    for (std::size_t i = 0; i < kTings.size(); ++i) {
        const double start = 0.08 * i;
        mixAt(out, blip(kTings[i][0], 0.03, 0.05), start, 0.45);
        mixAt(out, blip(kTings[i][1], 0.08, 0.08), start + 0.035, 0.5);
    }
    for (double note : {1046.5, 1318.5, 1568.0})
        mixAt(out, chime(note, 0.7, 0.3), 0.42, 0.45);
    mixAt(out, sparkle(1.0, 12, 841), 0.4, 0.3);
    return finishEffect(withReverb(out, {0.75, 0.35, 0.2}, 0.4));
}

}  // namespace soundgen

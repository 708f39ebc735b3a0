/*
 * Each factory here returns a function that renders one note from a request. Tone settings are
 * captured by value because the factory has returned by the time a note is played. Oscillators,
 * filters and noise are created inside the call, so notes share no state and may overlap freely.
 * Pitched voices last for the gate plus a release, whereas the drums have lengths of their own and
 * ignore gate and frequency. Every voice scales its output by velocity and leaves levelling to its
 * caller.
 */
#include "soundgen/Instruments.h"

#include <cmath>
#include <numbers>

#include "soundgen/Envelope.h"
#include "soundgen/Filters.h"
#include "soundgen/Noise.h"
#include "soundgen/Oscillator.h"
#include "soundgen/PluckedString.h"
#include "soundgen/Render.h"

namespace soundgen {

Instrument pad(double cutoffHz, double attackSeconds) {
    return [cutoffHz, attackSeconds](const VoiceRequest& request, int rate) {
        const Adsr shape{attackSeconds, 0.6, 0.8, 1.2};
        Oscillator low(rate, 0.0);
        Oscillator mid(rate, 0.33);
        Oscillator high(rate, 0.67);
        StateVariableFilter filter(rate);
        // The outer saws sit about 8 cents either side of this pitch, so at 220 Hz each beats
        // against the middle one roughly once a second.
        const double f = request.frequency;
        return render(
            request.gateSeconds + shape.release,
            [&](double t) {
                const double raw = (low.next(Wave::Saw, f * 0.9954) + mid.next(Wave::Saw, f) +
                                    high.next(Wave::Saw, f * 1.0046)) /
                                   3.0;
                // One breath takes 4 s and moves the cutoff by 15% either way, 850 to 1150 Hz for
                // a setting of 1000. It starts afresh with each note.
                const double breath = 1.0 + 0.15 * std::sin(2.0 * std::numbers::pi * 0.25 * t);
                return filter.lowPass(raw, cutoffHz * breath, 0.8) * shape.at(t, request.gateSeconds) *
                       request.velocity;
            },
            rate);
    };
}

Instrument softBass() {
    return [](const VoiceRequest& request, int rate) {
        const Adsr shape{0.006, 0.25, 0.7, 0.12};
        Oscillator body(rate);
        Oscillator octave(rate);
        const double f = request.frequency;
        return render(
            request.gateSeconds + shape.release,
            [&](double t) {
                const double raw = body.next(Wave::Sine, f) + 0.25 * octave.next(Wave::Triangle, 2.0 * f);
                // The raw sum stays within about 1.25, which tanh brings to 0.94. Shaping before
                // the envelope keeps the tone constant as the note fades; the other way round it
                // would grow cleaner with falling level.
                return std::tanh(1.4 * raw) * shape.at(t, request.gateSeconds) * request.velocity;
            },
            rate);
    };
}

Instrument pulseBass() {
    return [](const VoiceRequest& request, int rate) {
        const Adsr shape{0.003, 0.1, 0.6, 0.05};
        Oscillator saw(rate);
        Oscillator sub(rate);
        StateVariableFilter filter(rate);
        const double f = request.frequency;
        return render(
            request.gateSeconds + shape.release,
            [&](double t) {
                // Velocity sets brightness as well as loudness: at 0.5 the cutoff peaks at 880 Hz,
                // then sinks towards 180 Hz with a 70 ms constant. The sub sine bypasses the
                // filter, so the low end holds as the saw darkens.
                const double cutoff = 180.0 + 1400.0 * request.velocity * attackDecay(t, 0.002, 0.07);
                const double raw =
                    filter.lowPass(saw.next(Wave::Saw, f), cutoff, 1.4) + 0.5 * sub.next(Wave::Sine, f);
                return raw * shape.at(t, request.gateSeconds) * request.velocity;
            },
            rate);
    };
}

Instrument pluck(double brightness) {
    return [brightness](const VoiceRequest& request, int rate) {
        PluckedString string(rate, request.frequency, 0.996, brightness, request.seed);
        // Flat until its gate, then a 0.2 s fade, so the render does not stop on a step. The gate
        // used is held, which lets the string ring 0.3 s past the written note: a 0.25 s note ends
        // at 0.75 s.
        const Adsr damping{0.001, 0.0, 1.0, 0.2};
        const double held = request.gateSeconds + 0.3;
        return render(
            held + damping.release,
            [&](double t) {
                return string.next() * attackDecay(t, 0.001, 0.5) * damping.at(t, held) * request.velocity;
            },
            rate);
    };
}

Instrument bell() {
    return [](const VoiceRequest& request, int rate) {
        // Zero attack and decay are allowed here, since Adsr skips those stages; only the final
        // fade is used.
        const Adsr damping{0.0, 0.0, 1.0, 0.3};
        const double held = request.gateSeconds + 0.2;
        const double f = request.frequency;
        return render(
            held + damping.release,
            [&](double t) {
                // The modulation depth falls from 1.9 towards 0.3, so the strike is bright and the
                // ring nearly pure. With the modulator at twice the pitch, the sidebands land on
                // odd harmonics: 1320 and 2200 Hz for a 440 Hz note.
                const double index = 0.3 + 1.6 * std::exp(-t / 0.25);
                const double modulator = index * std::sin(2.0 * std::numbers::pi * 2.0 * f * t);
                const double tone = std::sin(2.0 * std::numbers::pi * f * t + modulator);
                const double strike = 0.2 * sineAt(t, 3.5 * f) * std::exp(-t / 0.05);
                return (tone + strike) * attackDecay(t, 0.003, 0.9) * damping.at(t, held) * request.velocity;
            },
            rate);
    };
}

Instrument kick() {
    return [](const VoiceRequest& request, int rate) {
        Oscillator body(rate);
        Noise noise(request.seed);
        return render(
            0.6,
            [&](double t) {
                // The drop from 130 to 45 Hz ends after 80 ms, well before the level has died, so
                // a steady low note follows the punch.
                const double thump =
                    body.next(Wave::Sine, glide(t, 130.0, 45.0, 0.08)) * attackDecay(t, 0.001, 0.16);
                const double click = 0.15 * noise.next() * attackDecay(t, 0.0003, 0.002);
                return (thump + click) * request.velocity;
            },
            rate);
    };
}

Instrument hat(double tau) {
    return [tau](const VoiceRequest& request, int rate) {
        Noise noise(request.seed);
        StateVariableFilter filter(rate);
        return render(
            8.0 * tau,
            [&](double t) {
                return filter.highPass(noise.next(), 7000.0) * attackDecay(t, 0.0005, tau) * request.velocity;
            },
            rate);
    };
}

Instrument rim() {
    return [](const VoiceRequest& request, int rate) {
        Noise noise(request.seed);
        StateVariableFilter filter(rate);
        return render(
            0.12,
            [&](double t) {
                const double wood = filter.bandPass(noise.next(), 1800.0, 3.0) * std::exp(-t / 0.012);
                const double ring = 0.6 * sineAt(t, 1700.0) * std::exp(-t / 0.01) +
                                    0.4 * sineAt(t, 820.0) * std::exp(-t / 0.015);
                // The envelope serves mainly as a soft attack: its 1 s constant loses only about
                // 11% over the clip, and the 10 to 15 ms decays above do the real damping.
                return (wood + ring) * attackDecay(t, 0.0005, 1.0) * request.velocity;
            },
            rate);
    };
}

}  // namespace soundgen

#pragma once
// Amplitude and pitch shapes over time, all as plain functions of seconds since the note began.
namespace soundgen {

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.2;

    // Level at time t of a note held for gate seconds; zero from gate + release on.
    double at(double t, double gate) const;
};

// Linear rise over attack seconds, then exponential fall with time constant tau.
double attackDecay(double t, double attack, double tau);

// Exponential glide from one frequency to another over seconds, holding the end frequency afterwards.
double glide(double t, double from, double to, double seconds);

// 0 → 1 → 0 half-sine hump between start and end; zero outside.
double hump(double t, double start, double end);

}  // namespace soundgen

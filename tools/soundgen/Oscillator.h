#pragma once
// A phase-accumulating oscillator, so frequency may glide from sample to sample without jumps.
namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
  public:
    // startPhase in cycles [0, 1).
    explicit Oscillator(double sampleRate, double startPhase = 0.0)
        : sampleRate_(sampleRate), phase_(startPhase) {}

    // The current value of the wave, then one sample's advance at the given frequency.
    double next(Wave wave, double frequency);

  private:
    double sampleRate_;
    double phase_;
};

// Fixed-frequency sine at time t, for tones that never glide.
double sineAt(double t, double frequency);

}  // namespace soundgen

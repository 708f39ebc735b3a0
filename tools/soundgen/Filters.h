#pragma once
// Resonant filters whose cutoff may change every sample, for sweeps and shaped noise.
namespace soundgen {

// Topology-preserving state-variable filter: stable under fast cutoff changes.
class StateVariableFilter {
  public:
    struct Output {
        double low;
        double band;
        double high;
    };

    explicit StateVariableFilter(double sampleRate) : sampleRate_(sampleRate) {}

    // q of 0.707 is flat; higher values ring at the cutoff.
    Output process(double input, double cutoff, double q);

    double lowPass(double input, double cutoff, double q = 0.707) { return process(input, cutoff, q).low; }
    double bandPass(double input, double cutoff, double q) { return process(input, cutoff, q).band; }
    double highPass(double input, double cutoff, double q = 0.707) { return process(input, cutoff, q).high; }

  private:
    double sampleRate_;
    double state1_ = 0.0;
    double state2_ = 0.0;
};

// Gentle 6 dB per octave smoothing, used for damping inside delay lines.
class OnePoleLowPass {
  public:
    OnePoleLowPass(double sampleRate, double cutoff);
    double process(double input);

  private:
    double coefficient_;
    double state_ = 0.0;
};

}  // namespace soundgen

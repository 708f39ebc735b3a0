#pragma once
// Room and echo: what puts a dry synthesised sound into a place.
#include <cstddef>
#include <vector>

#include "soundgen/Filters.h"

namespace soundgen {

struct ReverbSettings {
    double roomSize = 0.8;  // comb feedback: 0.7 a small room, 0.9 a hall
    double damping = 0.35;  // how quickly highs die in the tail, 0..1
    double wet = 0.2;       // level of the tail against the dry sound
};

// A small Schroeder–Moorer reverb: parallel damped combs into series all-passes.
class Reverb {
  public:
    // spread shifts the delay lengths so a second instance decorrelates a stereo pair.
    Reverb(int sampleRate, const ReverbSettings& settings, int spread = 0);

    // The reverberated signal alone (no dry part, wet level not applied).
    double process(double input);

  private:
    struct Comb {
        std::vector<double> line;
        std::size_t position = 0;
        double filterState = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t position = 0;
    };

    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    double feedback_;
    double damping_;
};

// One feedback delay with darkening repeats.
class Echo {
  public:
    Echo(int sampleRate, double delaySeconds, double feedback, double repeatCutoff);

    // The echoes alone.
    double process(double input);

  private:
    std::vector<double> line_;
    std::size_t position_ = 0;
    double feedback_;
    OnePoleLowPass darkening_;
};

}  // namespace soundgen

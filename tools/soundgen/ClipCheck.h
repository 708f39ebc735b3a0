#pragma once
// Figures that stand in for listening: level, length, and whether a file starts, ends or loops on a step.
#include <cstddef>
#include <string>
#include <vector>

#include "soundgen/Clip.h"
#include "soundgen/SoundCatalogue.h"

namespace soundgen {

struct ClipStats {
    double seconds = 0.0;
    std::size_t brokenSamples = 0;  // NaN or infinite: a fault in the synthesis, not a level
    double peakDbfs = 0.0;
    double rmsDbfs = 0.0;
    double firstSample = 0.0;  // largest magnitude over the channels of the first frame
    double lastSample = 0.0;   // the same for the last frame
    double seamStep = 0.0;     // jump from the last frame back to the first, as a loop plays it
    double steepStep =
        0.0;  // a step the waveform itself takes: the 99.9th percentile of its frame-to-frame jumps
};

// Measured on the 16-bit values the file will hold, not on the unrounded floats.
ClipStats measureClip(const Clip& clip);

// Everything that would be heard as a fault; empty when the clip is fit to ship.
std::vector<std::string> clipProblems(const ClipStats& stats, SoundType type);

}  // namespace soundgen

#pragma once
// A tiny loop sequencer: tracks of notes on a beat grid, rendered into a stereo loop that wraps
// every tail (notes, reverb) around its end so the last sample runs on into the first.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "soundgen/Clip.h"
#include "soundgen/Space.h"

namespace soundgen {

struct Note {
    double beat = 0.0;   // from the loop's start
    double beats = 1.0;  // how long the key is held
    int pitch = 60;      // MIDI note number; drums ignore it
    double velocity = 1.0;
};

struct VoiceRequest {
    double frequency = 440.0;
    double gateSeconds = 0.5;
    double velocity = 1.0;
    std::uint32_t seed = 1;  // distinct per note, for voices made of noise
};

// One note's sound, mono, from its start to its last non-zero sample.
using Instrument = std::function<std::vector<float>(const VoiceRequest& request, int sampleRate)>;

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1.0;
    double pan = 0.0;  // −1 left … +1 right
    double reverbSend = 0.0;
};

struct LoopArrangement {
    double beatsPerMinute = 100.0;
    int beatsPerBar = 4;
    int bars = 8;
    int sampleRate = 22050;
    ReverbSettings reverb{};
    std::vector<Track> tracks{};
};

double midiToHz(int pitch);

// The loop's length in frames: a whole number of bars, so the loop point is a bar line.
std::size_t loopFrames(const LoopArrangement& arrangement);

// Stereo, peak at the target level.
Clip renderLoop(const LoopArrangement& arrangement);

// `repeats` copies of the notes, each delayBeats later and `decay` times softer than the one before:
// an echo that stays on the beat grid, wraps with the loop and can sit on its own track and pan.
std::vector<Note> echoesOf(const std::vector<Note>& notes, double delayBeats, int repeats, double decay);

}  // namespace soundgen

#pragma once
// The voices the two music loops are played on.
#include "soundgen/Sequencer.h"

namespace soundgen {

// Three detuned saws under a slowly breathing low-pass.
Instrument pad(double cutoffHz, double attackSeconds);

// Round sine bass with a touch of octave for small speakers.
Instrument softBass();

// Saw bass whose filter snaps open on each note: the pulse of the stealth groove.
Instrument pulseBass();

// Plucked string; brightness 0..1.
Instrument pluck(double brightness);

// Two-operator FM bell for the home theme's melody.
Instrument bell();

Instrument kick();

// Closed hi-hat; tau sets how long it hisses.
Instrument hat(double tau);

// Rim tick: the quiet backbeat of sneaking.
Instrument rim();

}  // namespace soundgen

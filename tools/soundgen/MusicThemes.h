#pragma once
// The two music loops: calm for the home screen, tense and steady for sneaking through a level.
#include "soundgen/Clip.h"
#include "soundgen/Sequencer.h"

namespace soundgen {

// Music is long, so it is kept at half the effects' rate; nothing in it needs the top octave.
inline constexpr int kMusicRate = 22050;

LoopArrangement homeTheme();
LoopArrangement gameplayGroove();

Clip makeHomeBg();
Clip makeMusicGameplay();

}  // namespace soundgen

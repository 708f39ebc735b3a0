#pragma once
// Building blocks shared by the sound-effect recipes: layering, space, finishing, common voices.
#include <cstdint>
#include <vector>

#include "soundgen/Clip.h"
#include "soundgen/Render.h"
#include "soundgen/Space.h"

namespace soundgen {

// Adds a layer starting at startSeconds, growing the target when the layer runs past its end.
void mixAt(std::vector<float>& target, const std::vector<float>& layer, double startSeconds, double gain,
           int rate = kEffectRate);

// Dry sound plus its room; tailSeconds of room are appended for the reverb to ring out.
std::vector<float> withReverb(const std::vector<float>& dry, const ReverbSettings& settings,
                              double tailSeconds, int rate = kEffectRate);

// Dry sound plus darkening repeats.
std::vector<float> withEcho(const std::vector<float>& dry, double delaySeconds, double feedback, double level,
                            double tailSeconds, int rate = kEffectRate);

// Brings the peak to full scale, then drives it into tanh: rounder, louder transients, no hard clipping.
void saturate(std::vector<float>& samples, double drive);

// Cuts the inaudible tail, fades the first and last milliseconds and brings the peak to the target level.
Clip finishEffect(std::vector<float> samples, int rate = kEffectRate);

// The same for an effect that loops (footsteps): its length is its rhythm, so nothing is cut; the
// edges still close on zero, so the seam is silent.
Clip finishLoopedEffect(std::vector<float> samples, int rate = kEffectRate);

// Struck-glass tone: a few soft partials with a gentle attack.
std::vector<float> chime(double frequency, double seconds, double tau, int rate = kEffectRate);

// Short bright tone with a square-and-triangle body, for beeps and arpeggio notes.
std::vector<float> blip(double frequency, double gateSeconds, double tau, int rate = kEffectRate);

// A mechanical click: a noise tick with inharmonic metal partials around pitch.
std::vector<float> metalClick(double pitch, double tau, std::uint32_t seed, int rate = kEffectRate);

// Scattered high twinkles over seconds, placed and pitched from the seed.
std::vector<float> sparkle(double seconds, int twinkles, std::uint32_t seed, int rate = kEffectRate);

}  // namespace soundgen

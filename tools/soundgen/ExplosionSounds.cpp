/*
 * Synthesises explosions from one parameterised recipe. Each public function fills in a Blast, and
 * renderBlast sums its five layers sample by sample, saturates the mix, adds reverb and finishes
 * the clip. Fields a function leaves out keep the defaults in Blast, so changing a default alters
 * the sounds that rely on it.
 */
#include "soundgen/ExplosionSounds.h"

#include <cmath>
#include <cstdint>

#include "soundgen/EffectKit.h"
#include "soundgen/Envelope.h"
#include "soundgen/Filters.h"
#include "soundgen/Noise.h"
#include "soundgen/Oscillator.h"

namespace soundgen {

namespace {

// Callers use designated initialisers, which must follow declaration order, so moving a field here
// means reordering them too.
struct Blast {
    // renderBlast also uses seed + 1 and seed + 2, so keep the seeds of different blasts at least
    // three apart.
    std::uint32_t seed = 1;
    // Length of the dry sound; the reverb tail is added to it before the quiet end is trimmed.
    double seconds = 1.2;
    // Crack: the first instant of the blast front.
    double crackHz = 1500.0;
    double crackGain = 0.8;
    // Boom: a deep falling sine, felt more than heard on a phone.
    double boomFromHz = 100.0;
    double boomToHz = 30.0;
    double boomTau = 0.3;
    double boomGain = 1.4;
    // Blast: noise whose low-pass closes as the fireball dies.
    double blastFromHz = 5000.0;
    double blastToHz = 180.0;
    double blastTau = 0.25;
    double blastGain = 1.2;
    // Rumble: very low noise that lingers after the bang.
    double rumbleHz = 130.0;
    double rumbleTau = 0.4;
    double rumbleGain = 1.2;
    // Debris: sparse bright ticks scattered over the tail.
    double debrisPerSecond = 60.0;
    double debrisGain = 0.5;
    double drive = 1.6;
    ReverbSettings room{0.84, 0.4, 0.22};
};

Clip renderBlast(const Blast& blast) {
    // Separate generators keep the layers independent: a debris tick draws an extra number, which
    // would otherwise shift the noise of the other layers.
    Noise blastNoise(blast.seed);
    Noise rumbleNoise(blast.seed + 1);
    Noise debrisNoise(blast.seed + 2);
    // Filters carry state from sample to sample, so each layer needs its own.
    StateVariableFilter crackFilter(kEffectRate);
    StateVariableFilter blastFilter(kEffectRate);
    StateVariableFilter rumbleFilter(kEffectRate);
    StateVariableFilter debrisFilter(kEffectRate);
    Oscillator boom(kEffectRate);
    // Chance of a new tick per sample at the top of the hump: 60 per second at 44100 Hz would be
    // about 0.00136.
    const double debrisChance = blast.debrisPerSecond / kEffectRate;
    // Per-sample factor for a 4 ms exponential fall, worked out once outside the loop.
    const double debrisFade = std::exp(-1.0 / (0.004 * kEffectRate));
    double debrisLevel = 0.0;
    std::vector<float> dry = render(blast.seconds, [&](double t) {
        // Drawn once and shared, so crack and blast are two filterings of the same noise.
        const double n = blastNoise.next();
        double x =
            blast.crackGain * crackFilter.bandPass(n, blast.crackHz, 0.9) * attackDecay(t, 0.0005, 0.02);
        x += blast.boomGain * boom.next(Wave::Sine, glide(t, blast.boomFromHz, blast.boomToHz, 0.5)) *
             attackDecay(t, 0.003, blast.boomTau);
        // The sweep is tied to the blast's decay: with blastTau 0.3 the cutoff reaches its end at
        // 0.75 s, when the layer is down to about 8%.
        const double cutoff = glide(t, blast.blastFromHz, blast.blastToHz, 2.5 * blast.blastTau);
        x += blast.blastGain * blastFilter.lowPass(n, cutoff) * attackDecay(t, 0.002, blast.blastTau);
        x += blast.rumbleGain * rumbleFilter.lowPass(rumbleNoise.next(), blast.rumbleHz, 1.2) *
             attackDecay(t, 0.04, blast.rumbleTau);
        // Debris falls mostly after the bang, thinning out as the tail goes.
        if (debrisNoise.unit() < debrisChance * hump(t, 0.05, 0.8 * blast.seconds)) {
            // A new tick replaces the level instead of adding to it, so ticks that overlap cannot
            // pile up.
            debrisLevel = 0.4 + 0.6 * debrisNoise.unit();
        }
        debrisLevel *= debrisFade;
        x += blast.debrisGain * debrisLevel * debrisFilter.bandPass(debrisNoise.next(), 2600.0, 1.4);
        return x;
    });
    // The drive comes before the reverb, so the layers are squashed together while the room's
    // ringing stays undistorted.
    saturate(dry, blast.drive);
    return finishEffect(withReverb(dry, blast.room, 0.5));
}

}  // namespace

// Crack pitch, rumble pitch and debris gain are left at the defaults.
Clip makeMineBlast() {
    // The largest bang in the game: longest tail and deepest boom.
    return renderBlast({.seed = 601,
                        .seconds = 1.2,
                        .crackGain = 1.0,
                        .boomFromHz = 90.0,
                        .boomToHz = 28.0,
                        .boomTau = 0.4,
                        .boomGain = 1.2,
                        .blastFromHz = 6000.0,
                        .blastToHz = 400.0,
                        .blastTau = 0.3,
                        .blastGain = 2.2,
                        .rumbleTau = 0.5,
                        .rumbleGain = 1.1,
                        .debrisPerSecond = 70.0,
                        .drive = 1.7,
                        .room = {0.86, 0.4, 0.25}});
}

// If unit() is uniform, the debris window of 0.05 to 0.72 s yields about 35 * 0.67 * 2/pi = 15
// ticks.
Clip makeEnemyBlast1() {
    // A rounder thump than the mine.
    return renderBlast({.seed = 641,
                        .seconds = 0.9,
                        .crackGain = 0.7,
                        .boomFromHz = 115.0,
                        .boomToHz = 36.0,
                        .boomTau = 0.25,
                        .boomGain = 1.3,
                        .blastFromHz = 4000.0,
                        .blastToHz = 450.0,
                        .blastTau = 0.18,
                        .blastGain = 1.9,
                        .rumbleTau = 0.3,
                        .rumbleGain = 0.8,
                        .debrisPerSecond = 35.0,
                        .debrisGain = 0.4,
                        .drive = 1.6});
}

// Sets every field, so the defaults in Blast do not affect it. By the same sum it gets about 44
// ticks.
Clip makeEnemyBlast2() {
    // A crunchier crack with more debris, so two deaths in a row do not sound alike.
    return renderBlast({.seed = 677,
                        .seconds = 0.85,
                        .crackHz = 2100.0,
                        .crackGain = 1.2,
                        .boomFromHz = 85.0,
                        .boomToHz = 32.0,
                        .boomTau = 0.22,
                        .boomGain = 1.1,
                        .blastFromHz = 7000.0,
                        .blastToHz = 600.0,
                        .blastTau = 0.15,
                        .blastGain = 2.2,
                        .rumbleHz = 160.0,
                        .rumbleTau = 0.28,
                        .rumbleGain = 0.7,
                        .debrisPerSecond = 110.0,
                        .debrisGain = 0.7,
                        .drive = 1.9,
                        .room = {0.8, 0.45, 0.2}});
}

}  // namespace soundgen

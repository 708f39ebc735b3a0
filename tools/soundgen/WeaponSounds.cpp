/*
 * Synthesises weapon clips from noise, oscillators and filters with fixed seeds and hand-set
 * figures. The firearms and the enemy's shot are parameter sets handed to one shared renderer,
 * while the bow, laser, reload and wall hit each build their own mix. In both cases a dry signal
 * is made first, then given reverb or echo, and finishEffect comes last. Generators and filters
 * live outside the per-sample lambdas and are captured by reference, so their state runs on from
 * one sample to the next.
 */
#include "soundgen/WeaponSounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "soundgen/EffectKit.h"
#include "soundgen/Envelope.h"
#include "soundgen/Filters.h"
#include "soundgen/Noise.h"
#include "soundgen/Oscillator.h"
#include "soundgen/PluckedString.h"

namespace soundgen {

namespace {

// Every firearm is the same four layers in different proportions; the proportions are the family.
struct Gunshot {
    // The body layer takes seed + 1, so a shot uses two neighbouring seeds: 11 means 11 and 12.
    // Keep the seeds of different shots at least two apart.
    std::uint32_t seed = 1;
    double seconds = 0.4;
    // Crack: a band of noise, the part that reads as "gun".
    double crackHz = 2500.0;
    double crackQ = 1.0;
    double crackTau = 0.02;
    double crackGain = 1.0;
    // Snap: the first milliseconds of high noise.
    double snapTau = 0.004;
    double snapGain = 0.5;
    // Thump: a falling sine, the weight of the gun.
    double thumpFromHz = 200.0;
    double thumpToHz = 60.0;
    double thumpTau = 0.04;
    double thumpGain = 0.8;
    // Body: low noise whose cutoff closes, the blast of a wide barrel.
    double bodyFromHz = 4000.0;
    double bodyToHz = 400.0;
    double bodyTau = 0.1;
    double bodyGain = 0.0;
    // Buzz: a rough square under the crack.
    double buzzHz = 90.0;
    double buzzTau = 0.03;
    double buzzGain = 0.0;
    // Applied to the sum of the layers, so raising any gain also pushes the mix harder into
    // saturation.
    double drive = 1.8;
    ReverbSettings room{0.72, 0.4, 0.12};
    double roomTail = 0.3;
    // A distant slap-back off the level's walls; level 0 leaves it out.
    double echoDelay = 0.12;
    double echoFeedback = 0.3;
    double echoLevel = 0.0;
};

// Sums the layers sample by sample, saturates the sum, then places it in the room. Fields a caller
// leaves out keep the defaults in Gunshot, and a layer with zero gain is still computed but adds
// nothing. Designated initialisers must follow the order in which the fields are declared, so
// reordering the struct breaks the callers.
Clip renderGunshot(const Gunshot& shot) {
    Noise noise(shot.seed);
    Noise bodyNoise(shot.seed + 1);
    StateVariableFilter crackFilter(kEffectRate);
    StateVariableFilter snapFilter(kEffectRate);
    StateVariableFilter bodyFilter(kEffectRate);
    Oscillator thump(kEffectRate);
    Oscillator buzz(kEffectRate);
    std::vector<float> dry = render(shot.seconds, [&](double t) {
        // One draw per sample feeds both crack and snap, so the two bands are cut from the same
        // noise. The body has a generator of its own and stays independent of them.
        const double n = noise.next();
        double x = shot.crackGain * crackFilter.bandPass(n, shot.crackHz, shot.crackQ) *
                   attackDecay(t, 0.0004, shot.crackTau);
        // A bare exponential has no attack, so the snap is at full strength at t = 0 and down to
        // about 37% after snapTau.
        x += shot.snapGain * snapFilter.highPass(n, 5000.0) * std::exp(-t / shot.snapTau);
        x += shot.thumpGain * thump.next(Wave::Sine, glide(t, shot.thumpFromHz, shot.thumpToHz, 0.06)) *
             attackDecay(t, 0.001, shot.thumpTau);
        // The closing time follows the body's decay, so a longer blast also darkens more slowly:
        // the shotgun's 0.11 gives 0.33.
        const double bodyCutoff = glide(t, shot.bodyFromHz, shot.bodyToHz, 3.0 * shot.bodyTau);
        x += shot.bodyGain * bodyFilter.lowPass(bodyNoise.next(), bodyCutoff) *
             attackDecay(t, 0.001, shot.bodyTau);
        // The buzz sinks to 60% of its starting pitch, from 95 Hz to 57 Hz for the enemy's shot.
        x += shot.buzzGain * buzz.next(Wave::Square, glide(t, shot.buzzHz, 0.6 * shot.buzzHz, 0.05)) *
             attackDecay(t, 0.001, shot.buzzTau);
        return x;
    });
    // Saturation comes before the reverb so that only the dry shot is distorted; afterwards it
    // would roughen the tail as well.
    saturate(dry, shot.drive);
    std::vector<float> placed = withReverb(dry, shot.room, shot.roomTail);
    if (shot.echoLevel > 0.0) {
        // The echo is fed the signal that already has its reverb, so each repeat carries the room
        // with it. The last argument grows with the delay: 6 * 0.14 = 0.84 for the sniper.
        placed = withEcho(placed, shot.echoDelay, shot.echoFeedback, shot.echoLevel, 6.0 * shot.echoDelay);
    }
    return finishEffect(std::move(placed));
}

}  // namespace

// Buzz, room and echo are left at their defaults, so changing those in Gunshot changes this sound
// too.
Clip makePistol() {
    return renderGunshot({.seed = 11,
                          .seconds = 0.35,
                          .crackHz = 2600.0,
                          .crackQ = 0.9,
                          .crackTau = 0.018,
                          .crackGain = 3.0,
                          .snapTau = 0.004,
                          .snapGain = 0.8,
                          .thumpFromHz = 220.0,
                          .thumpToHz = 70.0,
                          .thumpTau = 0.045,
                          .thumpGain = 0.6,
                          .bodyFromHz = 2500.0,
                          .bodyToHz = 600.0,
                          .bodyTau = 0.06,
                          .bodyGain = 0.6,
                          .drive = 1.8});
}

// The body gain stays at its default of 0, which leaves out the low blast, and the crack's decay
// of 0.009 is half the pistol's.
Clip makeSmg() {
    // Short and high: it repeats fast, so it must stop before the next round.
    return renderGunshot({.seed = 23,
                          .seconds = 0.16,
                          .crackHz = 3300.0,
                          .crackQ = 1.1,
                          .crackTau = 0.009,
                          .crackGain = 3.0,
                          .snapTau = 0.003,
                          .snapGain = 0.9,
                          .thumpFromHz = 320.0,
                          .thumpToHz = 120.0,
                          .thumpTau = 0.018,
                          .thumpGain = 0.45,
                          .drive = 2.2,
                          .room = {0.68, 0.45, 0.07},
                          .roomTail = 0.15});
}

// The one shot whose body gain, 2.2, is above its crack gain, 1.8, so the closing low noise
// carries it. Its thump also falls lowest, to 38 Hz, with the longest decay.
Clip makeShotgun() {
    return renderGunshot({.seed = 37,
                          .seconds = 0.8,
                          .crackHz = 1800.0,
                          .crackQ = 0.8,
                          .crackTau = 0.016,
                          .crackGain = 1.8,
                          .snapTau = 0.005,
                          .snapGain = 0.4,
                          .thumpFromHz = 130.0,
                          .thumpToHz = 38.0,
                          .thumpTau = 0.16,
                          .thumpGain = 1.0,
                          .bodyFromHz = 5000.0,
                          .bodyToHz = 500.0,
                          .bodyTau = 0.11,
                          .bodyGain = 2.2,
                          .drive = 2.0,
                          .room = {0.78, 0.4, 0.18},
                          .roomTail = 0.5});
}

// Alone in setting echoLevel above 0, so it is the one shot that takes the echo branch in
// renderGunshot. It also has the largest room and the longest room tail.
Clip makeSniper() {
    return renderGunshot({.seed = 41,
                          .seconds = 0.6,
                          .crackHz = 2100.0,
                          .crackQ = 1.3,
                          .crackTau = 0.022,
                          .crackGain = 3.5,
                          .snapTau = 0.005,
                          .snapGain = 1.6,
                          .thumpFromHz = 170.0,
                          .thumpToHz = 45.0,
                          .thumpTau = 0.08,
                          .thumpGain = 0.9,
                          .bodyFromHz = 3000.0,
                          .bodyToHz = 300.0,
                          .bodyTau = 0.09,
                          .bodyGain = 0.8,
                          .drive = 2.4,
                          .room = {0.86, 0.3, 0.3},
                          .roomTail = 0.9,
                          .echoDelay = 0.14,
                          .echoFeedback = 0.4,
                          .echoLevel = 0.45});
}

// No other shot raises buzzGain above 0, so changes to the buzz layer are heard here alone. Its
// crack is also centred lowest, at 1600 Hz.
Clip makeEnemyAttack() {
    // Darker and buzzier than the hero's guns, so the player hears who is shooting.
    return renderGunshot({.seed = 53,
                          .seconds = 0.35,
                          .crackHz = 1600.0,
                          .crackQ = 0.8,
                          .crackTau = 0.022,
                          .crackGain = 2.6,
                          .snapTau = 0.003,
                          .snapGain = 0.35,
                          .thumpFromHz = 170.0,
                          .thumpToHz = 55.0,
                          .thumpTau = 0.05,
                          .thumpGain = 0.6,
                          .bodyFromHz = 1800.0,
                          .bodyToHz = 400.0,
                          .bodyTau = 0.05,
                          .bodyGain = 0.6,
                          .buzzHz = 95.0,
                          .buzzTau = 0.035,
                          .buzzGain = 0.4,
                          .drive = 2.0});
}

// Mixes two plucked strings, a knock and a band of moving air. The overtone's 294.5 is slightly
// off twice 147, so the two strings drift against each other instead of locking into an exact
// octave.
Clip makeBow() {
    PluckedString string(kEffectRate, 147.0, 0.996, 0.6, 301);
    PluckedString overtone(kEffectRate, 294.5, 0.99, 0.9, 302);
    Noise air(303);
    StateVariableFilter airFilter(kEffectRate);
    Oscillator slap(kEffectRate);
    std::vector<float> dry = render(0.6, [&](double t) {
        const double twang = (string.next() + 0.4 * overtone.next()) * attackDecay(t, 0.001, 0.2);
        // The wooden knock of the string stopping against the grip.
        const double knock =
            slap.next(Wave::Sine, glide(t, 190.0, 90.0, 0.03)) * attackDecay(t, 0.0008, 0.018);
        // The arrow leaving: a band of air that rises as it passes and falls away.
        const double centre = 500.0 + 2400.0 * hump(t, 0.02, 0.45);
        const double whoosh = airFilter.bandPass(air.next(), centre, 1.6) * hump(t, 0.03, 0.45);
        return 1.4 * twang + 0.6 * knock + 1.2 * whoosh;
    });
    return finishEffect(withReverb(dry, {0.7, 0.45, 0.1}, 0.25));
}

Clip makeLaser() {
    Oscillator lead(kEffectRate);
    Oscillator fifth(kEffectRate, 0.25);
    StateVariableFilter tone(kEffectRate);
    std::vector<float> dry = render(0.3, [&](double t) {
        const double wobble = 1.0 + 0.04 * std::sin(2.0 * std::numbers::pi * 38.0 * t);
        const double frequency = glide(t, 2600.0, 240.0, 0.22) * wobble;
        const double raw =
            0.6 * lead.next(Wave::Square, frequency) + 0.4 * fifth.next(Wave::Saw, 1.5 * frequency);
        // The cutoff tracks the pitch at four times its value, so the tone keeps its character
        // through the sweep: about 10400 Hz at 2600 and 960 Hz at 240. A fixed cutoff would
        // brighten the sound as it fell.
        return tone.lowPass(raw, 4.0 * frequency, 2.0) * attackDecay(t, 0.002, 0.09);
    });
    return finishEffect(withEcho(dry, 0.07, 0.35, 0.4, 0.3));
}

// Lays separately rendered parts on a timeline in seconds. The third argument of mixAt is the
// start and the fourth the gain, so a part can be moved without touching the others.
Clip makeReload() {
    std::vector<float> out;
    // Magazine released, slid out, seated, then the slide racked forward.
    mixAt(out, metalClick(1400.0, 0.02, 401), 0.0, 0.6);
    Noise slideNoise(402);
    StateVariableFilter slideFilter(kEffectRate);
    // The band's centre climbs in a straight line from 2400 to 3900 Hz over the 0.13 seconds.
    // Placed at 0.05, the slide ends at 0.18, just before the magazine seats at 0.2; the 0.13
    // appears three times and must be changed together.
    const std::vector<float> slide = render(0.13, [&](double t) {
        return slideFilter.bandPass(slideNoise.next(), 2400.0 + 1500.0 * t / 0.13, 2.0) * hump(t, 0.0, 0.13);
    });
    mixAt(out, slide, 0.05, 0.5);
    mixAt(out, metalClick(900.0, 0.03, 403), 0.2, 1.0);
    Oscillator seat(kEffectRate);
    // Starts at 0.2 together with the 900 Hz click, so the low sine gives that click weight and
    // the two are heard as one knock.
    mixAt(out,
          render(0.08,
                 [&](double t) {
                     return seat.next(Wave::Sine, glide(t, 180.0, 110.0, 0.03)) * attackDecay(t, 0.001, 0.02);
                 }),
          0.2, 0.8);
    mixAt(out, metalClick(1900.0, 0.015, 404), 0.36, 0.8);
    mixAt(out, metalClick(1200.0, 0.02, 405), 0.4, 0.9);
    return finishEffect(withReverb(out, {0.65, 0.5, 0.08}, 0.15));
}

// Dust and grit filter the same noise draw, while the thud and the whine have oscillators of their
// own. The whine is timed from kRicochetStart, so the impact is heard first.
Clip makeWallHit() {
    Noise noise(501);
    StateVariableFilter dustFilter(kEffectRate);
    StateVariableFilter gritFilter(kEffectRate);
    Oscillator thud(kEffectRate);
    Oscillator whine(kEffectRate);
    constexpr double kRicochetStart = 0.015;
    std::vector<float> dry = render(0.45, [&](double t) {
        const double n = noise.next();
        const double body = thud.next(Wave::Sine, glide(t, 160.0, 70.0, 0.04)) * attackDecay(t, 0.0008, 0.03);
        const double dust = dustFilter.lowPass(n, 900.0) * attackDecay(t, 0.0005, 0.025);
        const double grit = gritFilter.bandPass(n, 3200.0, 1.5) * std::exp(-t / 0.008);
        // The bullet glancing off: a thin falling whine with a slight warble.
        const double tr = t - kRicochetStart;
        const double warble = 1.0 + 0.03 * std::sin(2.0 * std::numbers::pi * 23.0 * tr);
        // Before the ricochet starts tr is negative; fmax holds the glide at its 3800 Hz start
        // until then. The envelope gets the raw tr, so the delayed entry relies on attackDecay
        // staying silent for negative times.
        const double ricochet =
            whine.next(Wave::Sine, glide(std::fmax(tr, 0.0), 3800.0, 1900.0, 0.3) * warble) *
            attackDecay(tr, 0.004, 0.09);
        return body + 1.2 * dust + 0.8 * grit + 0.25 * ricochet;
    });
    return finishEffect(withReverb(dry, {0.7, 0.45, 0.1}, 0.2));
}

}  // namespace soundgen

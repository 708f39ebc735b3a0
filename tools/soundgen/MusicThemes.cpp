/*
 * Writes the two music loops out as note lists and has renderLoop turn them into clips. Each theme
 * starts from one chord list with an entry per bar, and that list sets the loop's length and feeds
 * the pad, bass and arpeggio builders. Melody, motif and drums are built apart from the chords, on
 * beats counted from the loop's start, so they fit only while the bar count and chord order stay
 * as they are. Both themes run eight bars of four beats, 32 beats in all.
 */
#include "soundgen/MusicThemes.h"

#include <array>
#include <cstddef>
#include <vector>

#include "soundgen/Instruments.h"

namespace soundgen {

namespace {

constexpr int kBeatsPerBar = 4;

// Bars count from zero, so the fourth bar is index 3 and starts at beat 12.
double barStart(std::size_t bar) {
    return static_cast<double>(bar) * kBeatsPerBar;
}

// One bar's chord as MIDI note numbers, with the bass kept apart from the pad so that each can go
// to its own instrument.
struct Harmony {
    int bass;
    std::vector<int> pad;
    std::vector<int> arpeggio;  // the tones a broken chord climbs through; the groove has none
};

// Every pad tone is held for the full four beats, so one chord's keys lift exactly where the next
// chord's go down.
std::vector<Note> chordsPerBar(const std::vector<Harmony>& bars, double velocity) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        for (int pitch : bars[bar].pad)
            notes.push_back({barStart(bar), kBeatsPerBar, pitch, velocity});
    }
    return notes;
}

// --- Home: A minor – F – C – G, twice; a bell tune over a rolling arpeggio. ---

std::vector<Harmony> homeHarmony() {
    const Harmony aMinor7{45, {55, 60, 64, 69}, {57, 60, 64, 67, 72}};
    const Harmony fMajor7{41, {53, 57, 60, 64}, {53, 57, 60, 64, 69}};
    const Harmony cMajor{48, {55, 60, 64, 67}, {55, 60, 64, 67, 72}};
    const Harmony gMajor{43, {55, 59, 62, 67}, {55, 59, 62, 67, 71}};
    return {aMinor7, fMajor7, cMajor, gMajor, aMinor7, fMajor7, cMajor, gMajor};
}

// Two notes per bar: the root on beat 0, then the fifth, seven semitones up, at 2.5. Over A that
// is 45 and then 52. They end at 2.4 and 3.9, which leaves a tenth of a beat free before whatever
// follows.
std::vector<Note> homeBass(const std::vector<Harmony>& bars) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const double start = barStart(bar);
        notes.push_back({start, 2.4, bars[bar].bass, 0.9});
        notes.push_back({start + 2.5, 1.4, bars[bar].bass + 7, 0.7});
    }
    return notes;
}

// Needs at least five arpeggio tones in every bar, because kOrder reaches index 4 and the lookup
// has no bounds check; the groove's chords, with empty lists, cannot be passed here. The first bar
// plays 57, 60, 64, 67, 72, 67, 64, 60.
std::vector<Note> homeArpeggio(const std::vector<Harmony>& bars) {
    // Up the chord and back: eight eighths per bar.
    static constexpr std::array<std::size_t, 8> kOrder{0, 1, 2, 3, 4, 3, 2, 1};
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        for (std::size_t step = 0; step < kOrder.size(); ++step) {
            // Even steps fall on the beat and are played harder, so the eighths still mark the
            // pulse.
            const double velocity = step % 2 == 0 ? 0.8 : 0.55;
            notes.push_back({barStart(bar) + step * 0.5, 0.45, bars[bar].arpeggio[kOrder[step]], velocity});
        }
    }
    return notes;
}

// Each entry is start beat, length in beats, pitch and velocity. Beats count from the loop's
// start, not from the bar, so moving a phrase by one bar means adding 4 to every start in it.
std::vector<Note> homeMelody() {
    return {// bar 1, A minor
            {0.0, 1.5, 76, 0.9},
            {1.5, 0.5, 79, 0.7},
            {2.0, 1.0, 76, 0.8},
            {3.0, 1.0, 74, 0.7},
            // bar 2, F
            {4.0, 2.0, 72, 0.85},
            {6.0, 1.0, 69, 0.7},
            {7.0, 1.0, 72, 0.7},
            // bar 3, C
            {8.0, 1.5, 67, 0.8},
            {9.5, 0.5, 72, 0.7},
            {10.0, 2.0, 76, 0.85},
            // bar 4, G
            {12.0, 3.0, 74, 0.8},
            {15.0, 1.0, 71, 0.65},
            // bar 5, A minor: the answer climbs higher
            {16.0, 1.5, 76, 0.9},
            {17.5, 0.5, 79, 0.7},
            {18.0, 1.0, 81, 0.85},
            {19.0, 1.0, 79, 0.7},
            // bar 6, F
            {20.0, 1.0, 76, 0.8},
            {21.0, 1.0, 72, 0.7},
            {22.0, 2.0, 69, 0.75},
            // bar 7, C
            {24.0, 1.0, 67, 0.75},
            {25.0, 1.0, 72, 0.75},
            {26.0, 1.0, 76, 0.8},
            {27.0, 1.0, 79, 0.8},
            // bar 8, G: rests on the last beat to breathe before the loop comes round
            {28.0, 2.0, 74, 0.8},
            {30.0, 1.0, 71, 0.7}};
}

std::vector<Note> offbeatBrush(std::size_t bars) {
    std::vector<Note> notes;
    // Covers beats 0.5, 1.5 and so on up to 31.5 for eight bars. Whole steps are exact in a
    // double, so the comparison with the end gains or loses no hit.
    for (double beat = 0.0; beat < barStart(bars); beat += 1.0)
        notes.push_back({beat + 0.5, 0.1, 0, 0.6});
    return notes;
}

// --- Gameplay: D minor pedal with Bb and A; a steady pulse, a quiet rim and a watchful motif. ---

std::vector<Harmony> grooveHarmony() {
    const Harmony dMinor{38, {50, 53, 57}, {}};
    const Harmony bFlat{34, {46, 50, 53}, {}};
    const Harmony aMajor{33, {45, 49, 52}, {}};
    const Harmony gMinor{31, {43, 46, 50}, {}};
    return {dMinor, dMinor, bFlat, aMajor, dMinor, dMinor, gMinor, aMajor};
}

// Eight eighths per bar on the chord's root, each held 0.4 of a beat so that a gap separates it
// from the next. The lift goes by the bar's place in its group of four, not by its chord: in bars
// 4 and 8 the last two eighths rise from 33 to 45. Reordering the harmony leaves the lift where it
// is.
std::vector<Note> grooveBass(const std::vector<Harmony>& bars) {
    static constexpr std::array<double, 8> kAccents{1.0, 0.55, 0.8, 0.55, 0.95, 0.55, 0.8, 0.6};
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // The dominant bars lift their last two eighths an octave, pulling into the next phrase.
        const bool lifts = bar % 4 == 3;
        for (std::size_t step = 0; step < kAccents.size(); ++step) {
            const int pitch = bars[bar].bass + (lifts && step >= 6 ? 12 : 0);
            notes.push_back({barStart(bar) + step * 0.5, 0.4, pitch, kAccents[step]});
        }
    }
    return notes;
}

// One hit on the bar line and a softer one at 2.5, halfway between the third and fourth beats.
std::vector<Note> grooveKick(std::size_t bars) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars; ++bar) {
        notes.push_back({barStart(bar), 0.25, 0, 1.0});
        notes.push_back({barStart(bar) + 2.5, 0.25, 0, 0.8});
    }
    return notes;
}

std::vector<Note> grooveRim(std::size_t bars) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars; ++bar) {
        notes.push_back({barStart(bar) + 3.0, 0.1, 0, 1.0});
        // Only the last bar gets this second, softer hit; in eight bars it lands on beat 31.5 and
        // leads back into the start of the loop.
        if (bar + 1 == bars) notes.push_back({barStart(bar) + 3.5, 0.1, 0, 0.6});
    }
    return notes;
}

std::vector<Note> grooveHats(std::size_t bars) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars; ++bar) {
        for (int step = 0; step < 2 * kBeatsPerBar; ++step) {
            // The accent is on the offbeats, 0.8 against 0.45, the reverse of the home arpeggio.
            notes.push_back({barStart(bar) + step * 0.5, 0.1, 0, step % 2 == 0 ? 0.45 : 0.8});
        }
        // A sixteenth skip into beat four every other bar keeps the steady hats from going numb.
        if (bar % 2 == 1) notes.push_back({barStart(bar) + 2.75, 0.1, 0, 0.4});
    }
    return notes;
}

// Phrases sit in the even bars only and leave the odd ones open. Starts count from the top of the
// loop, as in homeMelody.
std::vector<Note> grooveMotif() {
    return {// bar 2
            {5.5, 0.5, 69, 0.8},
            {6.0, 0.5, 74, 0.9},
            // bar 4
            {13.5, 0.5, 73, 0.8},
            {14.0, 0.5, 76, 0.9},
            // bar 6
            {21.5, 0.5, 77, 0.8},
            {22.0, 0.5, 76, 0.85},
            {22.5, 0.5, 74, 0.8},
            // bar 8
            {29.5, 0.5, 76, 0.8},
            {30.0, 0.5, 73, 0.85},
            {30.5, 0.5, 69, 0.8}};
}

}  // namespace

// At 80 beats per minute the 32 beats last 24 seconds. A track's position in the list feeds the
// seeds of its notes, so inserting or reordering tracks changes the noise that seeded voices draw.
LoopArrangement homeTheme() {
    const std::vector<Harmony> bars = homeHarmony();
    LoopArrangement loop{.beatsPerMinute = 80.0,
                         .beatsPerBar = kBeatsPerBar,
                         .bars = static_cast<int>(bars.size()),
                         .sampleRate = kMusicRate,
                         .reverb = {0.86, 0.35, 0.35}};
    // The fields of each track are instrument, notes, gain, pan and reverb send, in that order.
    loop.tracks.push_back({pad(1400.0, 0.5), chordsPerBar(bars, 0.5), 0.35, 0.0, 0.5});
    loop.tracks.push_back({softBass(), homeBass(bars), 0.55, 0.0, 0.1});
    loop.tracks.push_back({pluck(0.5), homeArpeggio(bars), 0.3, -0.35, 0.4});
    loop.tracks.push_back({bell(), homeMelody(), 0.3, 0.2, 0.6});
    // The melody's echo answers from the other side.
    loop.tracks.push_back({bell(), echoesOf(homeMelody(), 0.75, 1, 0.35), 0.3, -0.5, 0.6});
    loop.tracks.push_back({hat(0.03), offbeatBrush(bars.size()), 0.07, 0.3, 0.2});
    return loop;
}

// At 96 beats per minute the 32 beats last 20 seconds. The second echo of the motif's last note
// falls on 30.5 + 1.5 = 32, which renderLoop wraps to beat 0, so the echo track already sounds on
// the loop's first frame.
LoopArrangement gameplayGroove() {
    const std::vector<Harmony> bars = grooveHarmony();
    LoopArrangement loop{.beatsPerMinute = 96.0,
                         .beatsPerBar = kBeatsPerBar,
                         .bars = static_cast<int>(bars.size()),
                         .sampleRate = kMusicRate,
                         .reverb = {0.82, 0.4, 0.3}};
    loop.tracks.push_back({pad(700.0, 1.0), chordsPerBar(bars, 0.45), 0.3, 0.0, 0.6});
    loop.tracks.push_back({pulseBass(), grooveBass(bars), 0.45, 0.0, 0.05});
    loop.tracks.push_back({kick(), grooveKick(bars.size()), 0.5, 0.0, 0.05});
    loop.tracks.push_back({rim(), grooveRim(bars.size()), 0.25, -0.15, 0.35});
    loop.tracks.push_back({hat(0.025), grooveHats(bars.size()), 0.14, 0.3, 0.1});
    loop.tracks.push_back({pluck(0.8), grooveMotif(), 0.3, -0.25, 0.5});
    // A dotted-eighth echo on the motif, like steps answering down an empty corridor.
    loop.tracks.push_back({pluck(0.8), echoesOf(grooveMotif(), 0.75, 2, 0.45), 0.3, 0.35, 0.5});
    return loop;
}

// Takes no arguments, so that the sound catalogue can hold it as a plain function pointer.
Clip makeHomeBg() {
    return renderLoop(homeTheme());
}

Clip makeMusicGameplay() {
    return renderLoop(gameplayGroove());
}

}  // namespace soundgen

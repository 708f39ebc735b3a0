/*
 * Mixes an arrangement's notes into a seamless stereo loop. Each note is rendered by its track's
 * instrument and added to left, right and reverb-send buffers exactly one loop long, with indexes
 * wrapping at the end. The send then runs twice through a pair of reverbs that keep their state
 * between passes, and only the second pass is heard. Peak normalisation comes last, once dry and
 * wet are summed.
 */
#include "soundgen/Sequencer.h"

#include <cmath>
#include <numbers>

#include "soundgen/Levels.h"

namespace soundgen {

namespace {

// Offsets the right channel's room so the stereo tail is wide instead of centred.
constexpr int kRightRoomSpread = 23;

// Derived from positions alone, so the same arrangement gets the same seeds on every run. Track 0,
// note 0 gets 1; track 1, note 0 gets 7920.
std::uint32_t noteSeed(std::size_t track, std::size_t note) {
    return static_cast<std::uint32_t>(1 + track * 7919u + note * 104729u);
}

struct StereoGain {
    double left;
    double right;
};

// Equal-power panning keeps a voice's loudness as it moves across.
StereoGain panned(double gain, double pan) {
    // Maps −1…+1 to 0…π/2. Centre gives cos = sin ≈ 0.707 on both sides, and full left gives 1 and
    // 0.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    return {gain * std::cos(angle), gain * std::sin(angle)};
}

}  // namespace

// Pitch 69 is 440 Hz and every 12 steps double it, so 81 gives 880 Hz.
double midiToHz(int pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// Eight bars of four at 80 beats per minute and 22050 Hz give 24 s, or 529200 frames. Any
// arrangement with notes must come to at least one frame, since renderLoop takes remainders by
// this count.
std::size_t loopFrames(const LoopArrangement& arrangement) {
    const double beats = static_cast<double>(arrangement.bars) * arrangement.beatsPerBar;
    return static_cast<std::size_t>(
        std::lround(beats * 60.0 / arrangement.beatsPerMinute * arrangement.sampleRate));
}

Clip renderLoop(const LoopArrangement& arrangement) {
    const std::size_t frames = loopFrames(arrangement);
    const double secondsPerBeat = 60.0 / arrangement.beatsPerMinute;
    const double framesPerBeat = secondsPerBeat * arrangement.sampleRate;
    std::vector<double> left(frames, 0.0);
    std::vector<double> right(frames, 0.0);
    std::vector<double> send(frames, 0.0);

    for (std::size_t t = 0; t < arrangement.tracks.size(); ++t) {
        const Track& track = arrangement.tracks[t];
        const StereoGain gain = panned(track.gain, track.pan);
        for (std::size_t n = 0; n < track.notes.size(); ++n) {
            const Note& note = track.notes[n];
            const std::vector<float> voice = track.instrument(
                {midiToHz(note.pitch), note.beats * secondsPerBeat, note.velocity, noteSeed(t, n)},
                arrangement.sampleRate);
            // Rounded from the loop's start for each note, so rounding errors do not add up along
            // the track. The remainder folds echoes placed past the end back to the beginning.
            const auto start = static_cast<std::size_t>(std::lround(note.beat * framesPerBeat)) % frames;
            for (std::size_t i = 0; i < voice.size(); ++i) {
                const std::size_t at = (start + i) % frames;
                left[at] += gain.left * voice[i];
                right[at] += gain.right * voice[i];
                // The send ignores pan: both rooms hear the same mono signal.
                send[at] += track.gain * track.reverbSend * voice[i];
            }
        }
    }

    // The first pass only fills the room with the loop's own end, so the second pass starts
    // exactly as the loop sounds when it comes round again.
    Reverb leftRoom(arrangement.sampleRate, arrangement.reverb);
    Reverb rightRoom(arrangement.sampleRate, arrangement.reverb, kRightRoomSpread);
    for (std::size_t i = 0; i < frames; ++i) {
        leftRoom.process(send[i]);
        rightRoom.process(send[i]);
    }
    Clip clip{arrangement.sampleRate, 2, std::vector<float>(2 * frames)};
    for (std::size_t i = 0; i < frames; ++i) {
        clip.samples[2 * i] =
            static_cast<float>(left[i] + arrangement.reverb.wet * leftRoom.process(send[i]));
        clip.samples[2 * i + 1] =
            static_cast<float>(right[i] + arrangement.reverb.wet * rightRoom.process(send[i]));
    }
    // One gain for both channels, so the stereo image is kept.
    normalisePeak(clip.samples);
    return clip;
}

// Velocity shrinks with each repeat: 0.8 with decay 0.45 gives 0.36, then 0.162. Beats may run
// past the loop's end, as renderLoop wraps them.
std::vector<Note> echoesOf(const std::vector<Note>& notes, double delayBeats, int repeats, double decay) {
    std::vector<Note> out;
    for (const Note& note : notes) {
        double velocity = note.velocity;
        for (int r = 1; r <= repeats; ++r) {
            velocity *= decay;
            out.push_back({note.beat + r * delayBeats, note.beats, note.pitch, velocity});
        }
    }
    return out;
}

}  // namespace soundgen

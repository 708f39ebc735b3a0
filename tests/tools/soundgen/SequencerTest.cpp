#include "soundgen/Sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

constexpr int kRate = 1000;  // coarse, so frame positions are easy to reason about

// A flat block of ones as long as the note is held: shows exactly where a note lands.
Instrument block() {
    return [](const VoiceRequest& request, int rate) {
        return std::vector<float>(static_cast<std::size_t>(std::lround(request.gateSeconds * rate)), 1.0f);
    };
}

// 120 bpm, one bar of four beats: two seconds, 2000 frames.
LoopArrangement oneBar(std::vector<Track> tracks, double reverbWet = 0.0) {
    return {.beatsPerMinute = 120.0,
            .beatsPerBar = 4,
            .bars = 1,
            .sampleRate = kRate,
            .reverb = {0.8, 0.3, reverbWet},
            .tracks = std::move(tracks)};
}

float left(const Clip& clip, std::size_t frame) {
    return clip.samples[2 * frame];
}
float right(const Clip& clip, std::size_t frame) {
    return clip.samples[2 * frame + 1];
}

TEST(Sequencer, LoopIsAWholeNumberOfBars) {
    struct Case {
        double bpm;
        int bars;
        int rate;
        std::size_t frames;
    };
    for (const Case& c :
         {Case{80.0, 8, 22050, 529200}, Case{96.0, 8, 22050, 441000}, Case{120.0, 1, 1000, 2000}}) {
        SCOPED_TRACE(c.bpm);
        LoopArrangement loop{.beatsPerMinute = c.bpm, .beatsPerBar = 4, .bars = c.bars, .sampleRate = c.rate};
        EXPECT_EQ(loopFrames(loop), c.frames);
    }
}

TEST(Sequencer, NoteHeldPastTheLoopEndWrapsIntoItsStart) {
    // Starts half a beat before the end and is held for one beat.
    const Clip clip = renderLoop(oneBar({Track{block(), {{3.5, 1.0, 60, 1.0}}, 1.0, 0.0, 0.0}}));
    ASSERT_EQ(clip.channels, 2);
    ASSERT_EQ(clip.frameCount(), 2000u);
    EXPECT_GT(left(clip, 1800), 0.0f);
    EXPECT_GT(left(clip, 1999), 0.0f);
    EXPECT_GT(left(clip, 0), 0.0f);
    EXPECT_GT(left(clip, 200), 0.0f);
    EXPECT_EQ(left(clip, 300), 0.0f);
    EXPECT_EQ(left(clip, 1600), 0.0f);
    EXPECT_FLOAT_EQ(left(clip, 0), right(clip, 0));
}

TEST(Sequencer, PanPlacesATrackBetweenTheChannels) {
    const Clip hardLeft = renderLoop(oneBar({Track{block(), {{0.0, 1.0, 60, 1.0}}, 1.0, -1.0, 0.0}}));
    EXPECT_GT(left(hardLeft, 100), 0.5f);
    EXPECT_NEAR(right(hardLeft, 100), 0.0f, 1e-6f);
}

TEST(Sequencer, ReverbOfTheLastBeatRingsIntoTheFirst) {
    // Only the last beat sounds; with the room on, the loop's first frames carry its tail.
    const std::vector<Track> tracks{Track{block(), {{3.0, 0.9, 60, 1.0}}, 1.0, 0.0, 1.0}};
    const Clip dry = renderLoop(oneBar(tracks));
    const Clip wet = renderLoop(oneBar(tracks, 0.5));
    EXPECT_EQ(left(dry, 50), 0.0f);
    EXPECT_GT(std::fabs(left(wet, 50)), 1e-4f);
}

TEST(Sequencer, EchoesAreLaterAndSofterCopiesOnly) {
    const std::vector<Note> echoes = echoesOf({{1.0, 0.5, 64, 0.8}}, 0.75, 2, 0.5);
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_DOUBLE_EQ(echoes[0].beat, 1.75);
    EXPECT_DOUBLE_EQ(echoes[0].velocity, 0.4);
    EXPECT_DOUBLE_EQ(echoes[1].beat, 2.5);
    EXPECT_DOUBLE_EQ(echoes[1].velocity, 0.2);
    EXPECT_EQ(echoes[1].pitch, 64);
    EXPECT_DOUBLE_EQ(echoes[1].beats, 0.5);
}

}  // namespace
}  // namespace soundgen

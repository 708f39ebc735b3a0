/*
 * Tests how AudioSource keeps track of playing, delay, looping and channel use, with the play
 * state following scene time rather than real time. The suite writes a short silent WAV file once,
 * and each test runs with two driver names, one that opens and one that does not. The expectations
 * are the same for both, since game code must see sounds start and end even when nothing can be
 * heard. The audio system is global, so it is closed before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// A mono 16-bit PCM WAV of silence.
void WriteWav(const std::filesystem::path& file, int sampleRate, float seconds) {
    // For example, 8000 Hz for 0.25 s gives 2000 samples and so 4000 data bytes.
    const auto samples = static_cast<std::uint32_t>(sampleRate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
    // this needs a little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Size of the format chunk's body, which is the six fields that follow.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes per sample.
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    // Bytes per sample frame, then bits per sample. Both must agree with the byte rate above.
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Runs each case with the dummy audio driver and again with no usable driver at all.
class AudioSourceTest : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time from sharing a folder,
        // which one of them would delete under the other.
        directory = std::filesystem::temp_directory_path() / ("zandrel_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        WriteWav(directory / "Blip.wav", 8000, 0.25f);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(directory); }

    void SetUp() override {
        // SDL reads the driver name when audio is opened, so a device left open would keep the old
        // driver.
        AudioSystem::Close();
        ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
        blip = AudioClip::Load((directory / "Blip.wav").string());
        ASSERT_NE(blip, nullptr);
        ASSERT_NEAR(blip->length(), 0.25f, 0.005f);
        // Makes sure the parameter really took effect; without this both runs could use the same
        // driver unnoticed.
        ASSERT_EQ(AudioSystem::IsAudible(), std::string(GetParam()) == "dummy");
    }
    // Runs before the fixture's members are destroyed, so playback has ended by the time the scene
    // and the clip go.
    void TearDown() override { AudioSystem::Close(); }

    AudioSource* MakeSource(bool loop = false) {
        auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
        source->clip = blip;
        source->loop = loop;
        return source;
    }
    void Frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i)
            scene.Tick(dt);
    }

    // Static because the suite-level functions that create and remove the folder have no fixture
    // object.
    static inline std::filesystem::path directory;
    Scene scene;
    std::shared_ptr<AudioClip> blip;
};

}  // namespace

TEST_P(AudioSourceTest, OneShotPlaysForItsClipLengthThenReportsStopped) {
    AudioSource* source = MakeSource();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Four frames of 0.05 s make 0.2 s, still inside the 0.25 s clip.
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    Frames(2);
    EXPECT_FALSE(source->isPlaying()) << "0.3 s into a 0.25 s clip";

    source->Play();  // again, from the beginning
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_P(AudioSourceTest, DelayedSourceIsPlayingWhileWaitingAndStartsAfterTheDelay) {
    AudioSource* source = MakeSource();
    // A waiting source counts as playing, but its time stays at 0 until the delay is over.
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    Frames(8);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f) << "still waiting at 0.4 s";
    // 0.6 s in total, less the 0.5 s delay, leaves 0.1 s of the clip.
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    Frames(4);
    EXPECT_FALSE(source->isPlaying()) << "0.8 s: the delay and the whole clip are over";
}

TEST_P(AudioSourceTest, LoopPlaysUntilStoppedOrSwitchedOff) {
    AudioSource* looping = MakeSource(true);
    looping->Play();
    Frames(30);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.0f, 1e-3f);  // 1.5 s is six whole passes
    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());

    looping->Play();
    // Deactivating the object stops the sound at once, with no frame in between.
    looping->gameObject()->SetActive(false);
    EXPECT_FALSE(looping->isPlaying());

    AudioSource* other = MakeSource(true);
    other->Play();
    AudioSystem::Close();
    EXPECT_FALSE(other->isPlaying()) << "closing the audio system stops everything";
}

TEST_P(AudioSourceTest, MissingClipPlaysNothing) {
    EXPECT_EQ(AudioClip::Load("Sounds/NoSuchSound"), nullptr);
    AudioSource* source = MakeSource();
    source->clip = nullptr;
    // A source without a clip ignores both kinds of start, so it does not even count as waiting.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->PlayDelayed(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, WhenEveryChannelIsBusyTheOldestOneShotIsTakenOver) {
    std::vector<AudioSource*> sources;
    // Fills the channels exactly. Even numbers loop and odd ones play once, so number 1 is the
    // first one-shot.
    for (int i = 0; i < AudioSystem::kChannelCount; ++i) {
        sources.push_back(MakeSource(i % 2 == 0));  // loops and one-shots in turn
        sources.back()->Play();
        // This frame makes numbers 0 and 1 older than the rest. At 0.05 s it is too short to end
        // the 0.25 s one-shot by itself.
        if (i == 1) Frames(1);  // the older a sound, the sooner it goes; loops never do
    }
    AudioSource* late = MakeSource();
    late->Play();
    EXPECT_TRUE(late->isPlaying());
    // Just number 1 has lost its channel. Number 0 is as old, but it loops and is passed over.
    for (std::size_t i = 0; i < sources.size(); ++i)
        EXPECT_EQ(sources[i]->isPlaying(), i != 1) << i;
}

// Loading only finds the file; the first play decodes it and is heard, and a clip never played
// costs nothing.
TEST_P(AudioSourceTest, AClipIsDecodedOnItsFirstPlayAndThatPlayIsHeard) {
    // Has its own file so that no earlier play can have decoded it, and another length so that it
    // cannot be mistaken for the shared clip.
    WriteWav(directory / "Late.wav", 8000, 0.5f);
    const auto late = AudioClip::Load((directory / "Late.wav").string());
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->decoded());
    auto* source = MakeSource();
    source->clip = late;
    source->Play();
    EXPECT_TRUE(late->decoded());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(late->length(), 0.5f, 0.005f);
    // With a mixer the channel was handed the decoded samples.
    EXPECT_EQ(late->chunk() != nullptr, AudioSystem::IsAudible());
}

// The second name matches no SDL driver, so opening the device fails and the silent path is
// tested.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioSourceTest, ::testing::Values("dummy", "no_such_driver"));

#pragma once
// The process-wide mixer and its channels. Opened once, on first use; without an audio
// device the system still runs: clips load and sources keep time by their clip's length, so
// headless runs and tests see the same playing/finished timeline as a real device would.
// Channels are handed out in scene time; when all are busy the oldest one-shot is taken over.
#include <cstdint>

namespace engine {

class AudioClip;

// One clip put on one channel; it stays current until stopped, taken over or the system closes.
struct AudioPlayback {
    int channel = -1;
    std::uint64_t serial = 0;
};

class AudioSystem {
  public:
    static constexpr int kChannelCount = 32;

    static void Open();
    // Stops every sound, forgets the loaded clips and closes the mixer.
    static void Close();
    static bool IsOpen();
    // Whether a mixer is behind the channels (a real device, or SDL's dummy driver).
    static bool IsAudible();
    // Changes whenever the system closes, so sources started before can tell they were stopped.
    static std::uint64_t Session();

    // Puts the clip on a free channel, opening the system when needed. `startTime` and `now`
    // are scene times; a one-shot holds its channel until startTime + the clip's length.
    // An invalid playback (channel -1) when every channel holds a looping sound.
    static AudioPlayback Start(const AudioClip& clip, float volume, bool loop, double startTime, double now);
    static bool IsCurrent(const AudioPlayback& playback);
    static void Release(const AudioPlayback& playback);
};

}  // namespace engine

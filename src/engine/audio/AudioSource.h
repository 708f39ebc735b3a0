#pragma once
// Plays an AudioClip on its object. Playback is timed in scene time: a one-shot plays from
// Play (or from the end of PlayDelayed's wait) for its clip's length, a looping source until
// Stop. Switching the object or the component off stops it.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
  public:
    std::shared_ptr<AudioClip> clip;
    // 0..1; read when the sound starts.
    float volume = 1.0f;
    bool loop = false;

    AudioSource() = default;
    // A copy takes the settings, not the playback.
    AudioSource(const AudioSource& other)
        : ComponentOf<AudioSource>(other), clip(other.clip), volume(other.volume), loop(other.loop) {}

    // Starts from the beginning, also when already playing. Without a clip, nothing plays.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    void Stop();
    // True from Play, including the wait of PlayDelayed, until the clip ends or it is stopped.
    bool isPlaying() const;
    // Seconds into the clip; 0 while waiting to start.
    float time() const;

  protected:
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    double Now() const;
    void StartOnChannel();

    // The clip that is playing, whatever happens to `clip` meanwhile.
    std::shared_ptr<AudioClip> playingClip_;
    bool playing_ = false;
    bool started_ = false;
    double startTime_ = 0.0;
    std::uint64_t session_ = 0;
    AudioPlayback playback_;
};

}  // namespace engine

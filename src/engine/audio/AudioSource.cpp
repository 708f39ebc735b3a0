/*
 * Moves a source from idle to waiting to started. PlayDelayed records the clip and its start time,
 * Update claims a channel once a wait is over, and Stop returns to idle. The remembered session
 * number tells whether the audio system was closed in between, which ends the playback.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

double AudioSource::Now() const {
    const Scene* owner = scene();
    return owner ? owner->clock().time : 0.0;
}

void AudioSource::PlayDelayed(float seconds) {
    // Comes before the checks, so a Play that is turned down still ends the earlier sound.
    Stop();
    if (!clip) {
        Log::Debug("audio source on ", gameObject()->name, " has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Debug("audio source on ", gameObject()->name, " is switched off and cannot play");
        return;
    }
    AudioSystem::Open();
    playingClip_ = clip;
    playing_ = true;
    session_ = AudioSystem::Session();
    startTime_ = Now() + std::max(0.0f, seconds);
    if (seconds <= 0.0f) StartOnChannel();
}

void AudioSource::StartOnChannel() {
    // The planned start is passed, not the current time: a sound due at 2.0 but started at 2.01
    // still ends at 2.0 plus its length.
    playback_ = AudioSystem::Start(*playingClip_, volume, loop, startTime_, Now());
    started_ = true;
}

void AudioSource::Stop() {
    if (started_) AudioSystem::Release(playback_);
    playing_ = false;
    started_ = false;
    playingClip_.reset();
}

void AudioSource::Update() {
    if (!playing_ || started_ || Now() + Clock::kDueTolerance < startTime_) return;
    if (session_ == AudioSystem::Session())
        StartOnChannel();
    else
        Stop();  // the audio system closed during the wait
}

bool AudioSource::isPlaying() const {
    if (!playing_ || session_ != AudioSystem::Session()) return false;
    if (!started_) return true;
    // Loops skip the end check and last while they hold their channel. A one-shot can also end
    // early, when another sound takes its channel over.
    if (!loop && Now() + Clock::kDueTolerance >= startTime_ + playingClip_->length()) return false;
    return AudioSystem::IsCurrent(playback_);
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    const double elapsed = std::max(0.0, Now() - startTime_);
    const double length = playingClip_->length();
    // A 3-second loop after 7.5 seconds is at 1.5. Length 0 is kept from fmod, which would give
    // NaN.
    return static_cast<float>(loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

}  // namespace engine

#pragma once
// Plays every sound of the game by a short text id from the sound table. Each start gets its
// own audio source on a child object; finished one-shots are cleaned up every frame, looping
// sounds live until stopped. Music and effects each have an on/off switch in the store.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SoundManager : public engine::ComponentOf<SoundManager> {
  public:
    enum class SoundType { SoundEffect = 0, Music = 1 };

    struct SoundInfo {
        std::string id;
        std::shared_ptr<engine::AudioClip> audioClip;
        SoundType type = SoundType::SoundEffect;
        bool playAndLoopOnStart = false;
        float clipVolume = 1.0f;
    };

    struct PlayingSound {
        SoundInfo soundInfo;
        engine::Ref<engine::AudioSource> audioSource;
    };

    static inline engine::Ref<SoundManager> inst;

    std::vector<SoundInfo> soundInfos;
    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;

    // The table as the content describes it (a JSON list of rows, clips by asset path).
    static std::vector<SoundInfo> LoadSoundTable(std::string_view resourcePath);

    static bool IsMusicOn();
    static void IsMusicOn(bool on);
    static bool IsSoundEffectsOn();
    static void IsSoundEffectsOn(bool on);

    void Play(const std::string& id) { Play(id, false, 0.0f); }
    void Play(const std::string& id, bool loop, float playDelay);
    void Stop(const std::string& id);
    void SetSoundTypeOnOff(SoundType type, bool isOn);
    void PlayAtStart(SoundType type);
    static void StopAllSounds(const std::string& id, std::vector<PlayingSound>& list);
    static void StopAllSounds(SoundType type, std::vector<PlayingSound>& list);
    static bool Is_Playing_Home_Bg(const std::string& id, const std::vector<PlayingSound>& list);
    const SoundInfo* GetSoundInfo(const std::string& id) const;
    engine::AudioSource* CreateAudioSource(const std::string& id);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game

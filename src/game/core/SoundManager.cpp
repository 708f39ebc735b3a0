/*
 * Plays sounds from a table by id, giving each one an audio source on a game object of its own.
 * Play checks the stored music or effects switch, then files the source under looping or one-shot
 * sounds. Update destroys one-shots once they finish, while loops run until they are stopped by id
 * or by type. Switching a type off stops its sounds; switching it on restarts the loops marked to
 * play at start.
 */
#include "game/core/SoundManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/EventLog.h"
#include "game/core/GameStore.h"

namespace game {
namespace {

constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kSoundKey = "Sound";

// The source must still exist: StopMatching tests that before calling. Destroying the game object
// takes the source with it.
void StopEntry(SoundManager::PlayingSound& entry) {
    engine::AudioSource* source = entry.audioSource.Get();
    source->Stop();
    engine::Destroy(source->gameObject());
}

template <class Matches>
void StopMatching(std::vector<SoundManager::PlayingSound>& list, Matches matches) {
    // Entries whose source is already gone stay in the list.
    std::erase_if(list, [&](SoundManager::PlayingSound& entry) {
        if (!matches(entry) || !entry.audioSource) return false;
        StopEntry(entry);
        return true;
    });
}

}  // namespace

// A missing table gives an empty list. A malformed row ends the reading, but the rows before it
// are kept, so with a bad third row the first two sounds still play.
std::vector<SoundManager::SoundInfo> SoundManager::LoadSoundTable(std::string_view resourcePath) {
    std::vector<SoundInfo> table;
    const auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("sound table not found: ", resourcePath);
        return table;
    }
    try {
        for (const auto& row : nlohmann::json::parse(text->text)) {
            SoundInfo info;
            info.id = row.at("id").get<std::string>();
            info.audioClip = engine::AudioClip::Load(row.at("clip").get<std::string>());
            // Any type other than "Music", a misspelt one included, counts as a sound effect and
            // follows that switch.
            info.type = row.value("type", std::string("SoundEffect")) == "Music" ? SoundType::Music
                                                                                 : SoundType::SoundEffect;
            info.playAndLoopOnStart = row.value("playAndLoopOnStart", false);
            info.clipVolume = row.value("clipVolume", 1.0f);
            table.push_back(std::move(info));
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("sound table ", resourcePath, " is malformed: ", e.what());
    }
    return table;
}

bool SoundManager::IsMusicOn() {
    // With nothing stored yet the default 1 applies, so music starts switched on.
    return GameStore::GetInt(kMusicKey, 1) == 1;
}
void SoundManager::IsMusicOn(bool on) {
    GameStore::SetInt(kMusicKey, on ? 1 : 0);
}
bool SoundManager::IsSoundEffectsOn() {
    return GameStore::GetInt(kSoundKey, 1) == 1;
}
void SoundManager::IsSoundEffectsOn(bool on) {
    GameStore::SetInt(kSoundKey, on ? 1 : 0);
}

void SoundManager::Awake() {
    inst = this;
    playingAudioSources.clear();
    loopingAudioSources.clear();
}

// Goes through Play, so a loop whose type is switched off stays silent here.
void SoundManager::Start() {
    for (const SoundInfo& info : soundInfos)
        if (info.playAndLoopOnStart) Play(info.id, true, 0.0f);
}

void SoundManager::Update() {
    // Sweeps the one-shots alone. An entry whose source is already gone is dropped too; one still
    // playing is kept.
    std::erase_if(playingAudioSources, [](PlayingSound& entry) {
        engine::AudioSource* source = entry.audioSource.Get();
        if (!source) return true;
        if (source->isPlaying()) return false;
        engine::Destroy(source->gameObject());
        return true;
    });
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
    // The home music restarts rather than layering a second copy over itself.
    if (id == "HomeBg" && Is_Playing_Home_Bg(id, loopingAudioSources)) {
        StopAllSounds(id, playingAudioSources);
        StopAllSounds(id, loopingAudioSources);
    }
    const SoundInfo* info = GetSoundInfo(id);
    if (!info) return;
    // The switch is checked before a source is made, so a silenced sound leaves no object and no
    // log entry. It is not queued for later either.
    if (info->type == SoundType::Music && !IsMusicOn()) return;
    if (info->type == SoundType::SoundEffect && !IsSoundEffectsOn()) return;

    engine::AudioSource* source = CreateAudioSource(id);
    source->clip = info->audioClip;
    source->loop = loop;
    source->volume = info->clipVolume;
    if (playDelay > 0.0f)
        source->PlayDelayed(playDelay);
    else
        source->Play();
    (loop ? loopingAudioSources : playingAudioSources).push_back({*info, source});
    EventLog::Record("sound", {{"id", id}, {"loop", loop}, {"delay", playDelay}});
}

// Both lists are searched because the same id may be running as a one-shot and as a loop.
void SoundManager::Stop(const std::string& id) {
    StopAllSounds(id, playingAudioSources);
    StopAllSounds(id, loopingAudioSources);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    if (type == SoundType::Music) {
        // Returning when nothing changes keeps a second "on" from layering another copy of each
        // start loop over the first.
        if (IsMusicOn() == isOn) return;
        IsMusicOn(isOn);
    } else {
        if (IsSoundEffectsOn() == isOn) return;
        IsSoundEffectsOn(isOn);
    }
    if (isOn) {
        // The switch must already be stored as on at this point, because Play reads it back and
        // would refuse the sound.
        PlayAtStart(type);
    } else {
        StopAllSounds(type, playingAudioSources);
        StopAllSounds(type, loopingAudioSources);
    }
}

void SoundManager::PlayAtStart(SoundType type) {
    for (const SoundInfo& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0.0f);
}

void SoundManager::StopAllSounds(const std::string& id, std::vector<PlayingSound>& list) {
    StopMatching(list, [&](const PlayingSound& entry) { return entry.soundInfo.id == id; });
}

void SoundManager::StopAllSounds(SoundType type, std::vector<PlayingSound>& list) {
    StopMatching(list, [&](const PlayingSound& entry) { return entry.soundInfo.type == type; });
}

// Looks at the first entry with this id and no further. A source that is gone or has stopped
// counts as not playing, and Play then starts the music without clearing old entries.
bool SoundManager::Is_Playing_Home_Bg(const std::string& id, const std::vector<PlayingSound>& list) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const PlayingSound& e) { return e.soundInfo.id == id; });
    if (it == list.end()) return false;
    const engine::AudioSource* source = it->audioSource.Get();
    return source && source->isPlaying();
}

// With duplicate ids the first row wins. The pointer leads into soundInfos, so it must not be kept
// across a change to that list.
const SoundManager::SoundInfo* SoundManager::GetSoundInfo(const std::string& id) const {
    auto it =
        std::find_if(soundInfos.begin(), soundInfos.end(), [&](const SoundInfo& s) { return s.id == id; });
    return it == soundInfos.end() ? nullptr : &*it;
}

// A separate object per sound lets one be destroyed when it ends without touching the others.
engine::AudioSource* SoundManager::CreateAudioSource(const std::string& id) {
    engine::GameObject* object = engine::GameObject::Create("sound_" + id, transform());
    return object->AddComponent<engine::AudioSource>();
}

}  // namespace game

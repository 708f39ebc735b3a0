/*
 * Finds WAV files and decodes them on demand. Load checks that the file exists and caches the clip
 * by path; the first call to length or chunk runs Decode, which fills both fields once. What
 * Decode reads depends on whether the audio system has a working mixer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& LoadedClips() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

// For 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz are 44100 frames, or 1 second.
// An unusable format gives 0 instead of dividing by zero.
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return frameBytes > 0 && frequency > 0 ? static_cast<float>(bytes / frameBytes) / frequency : 0.0f;
}

}  // namespace

// The key is the path as given: "Sounds/Click" and "Sounds/Click.wav" load the same file as two
// clips.
std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = LoadedClips();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // Joining an absolute path discards the root, which is how a plain file path works here.
    std::filesystem::path file = Resources::Root() / std::string(path);
    if (!file.has_extension()) file += ".wav";
    std::shared_ptr<AudioClip> clip;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("audio clip not found: ", file.string());
    } else {
        clip = std::make_shared<AudioClip>(file.stem().string(), file.string());
    }
    // Missing clips are remembered too, so the line above appears once per path.
    cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::Unload() {
    LoadedClips().clear();
}

AudioClip::AudioClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

float AudioClip::length() const {
    Decode();
    return length_;
}

Mix_Chunk* AudioClip::chunk() const {
    Decode();
    return chunk_;
}

void AudioClip::Decode() const {
    if (decoded_) return;
    // Set before the attempt, so a failed file is not read and logged again at each call.
    decoded_ = true;
    // Must come before IsAudible, which is false until the system is opened and would send the
    // clip down the silent branch for good.
    AudioSystem::Open();
    if (AudioSystem::IsAudible()) {
        // With a mixer the data is converted to its format once.
        chunk_ = Mix_LoadWAV(file_.c_str());
        if (chunk_) {
            int frequency = 0;
            Uint16 format = 0;
            int channels = 0;
            Mix_QuerySpec(&frequency, &format, &channels);
            // The chunk is already converted, so its byte count goes with the mixer's format, not
            // the file's.
            length_ = SecondsOf(chunk_->alen, frequency, format, channels);
            return;
        }
    } else {
        // Without one only the length matters.
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(file_.c_str(), &spec, &buffer, &bytes)) {
            SDL_FreeWAV(buffer);
            length_ = SecondsOf(bytes, spec.freq, spec.format, spec.channels);
            return;
        }
    }
    Log::Warning("audio clip unreadable: ", file_, " (", SDL_GetError(), ")");
}

}  // namespace engine

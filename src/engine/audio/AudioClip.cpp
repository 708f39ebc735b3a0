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

float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return frameBytes > 0 && frequency > 0 ? static_cast<float>(bytes / frameBytes) / frequency : 0.0f;
}

// With a mixer the data is converted to its format once, at load.
std::shared_ptr<AudioClip> LoadForMixer(const std::string& file, std::string name) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_shared<AudioClip>(std::move(name), SecondsOf(chunk->alen, frequency, format, channels),
                                       chunk);
}

// Without one only the length matters.
std::shared_ptr<AudioClip> LoadForTiming(const std::string& file, std::string name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return nullptr;
    SDL_FreeWAV(buffer);
    return std::make_shared<AudioClip>(std::move(name),
                                       SecondsOf(bytes, spec.freq, spec.format, spec.channels), nullptr);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = LoadedClips();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AudioSystem::Open();
    std::filesystem::path file = Resources::Root() / std::string(path);
    if (!file.has_extension()) file += ".wav";
    const std::string name = file.stem().string();
    std::shared_ptr<AudioClip> clip;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("audio clip not found: ", file.string());
    } else {
        clip =
            AudioSystem::IsAudible() ? LoadForMixer(file.string(), name) : LoadForTiming(file.string(), name);
        if (!clip) Log::Warning("audio clip unreadable: ", file.string(), " (", SDL_GetError(), ")");
    }
    // Missing clips are remembered too, so the line above appears once per path.
    cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::Unload() {
    LoadedClips().clear();
}

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine

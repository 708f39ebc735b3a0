#pragma once
// Sound data loaded from a WAV file, shared by every source that plays it.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
  public:
    // `path` is under the assets folder ("Sounds/Click.wav"; ".wav" is added when the path
    // has no extension) or a file path. Cached by path; nullptr and one log line when the
    // file is missing or unreadable. Opens the audio system when it is not open yet.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Forgets the cache; clips still held by sources stay valid.
    static void Unload();

    AudioClip(std::string name, float length, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // In seconds.
    float length() const { return length_; }
    // nullptr when the audio system runs without a mixer: such clips only keep time.
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    std::string name_;
    float length_;
    Mix_Chunk* chunk_;
};

}  // namespace engine

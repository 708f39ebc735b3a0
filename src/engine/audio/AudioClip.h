#pragma once
// Sound data from a WAV file, shared by every source that plays it. Loading only finds the
// file; the samples are decoded the first time the clip is played or asked for its length, so
// a start-up that names every sound of the game pays only for the ones it plays.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
  public:
    // `path` is under the assets folder ("Sounds/Click.wav"; ".wav" is added when the path
    // has no extension) or a file path. Cached by path; nullptr and one log line when the
    // file is missing. A file that turns out unreadable logs once when first decoded and
    // then plays as silence of length 0.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Forgets the cache; clips still held by sources stay valid.
    static void Unload();

    AudioClip(std::string name, std::string file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // In seconds.
    float length() const;
    // nullptr when the audio system runs without a mixer: such clips only keep time.
    Mix_Chunk* chunk() const;
    bool decoded() const { return decoded_; }

  private:
    // In the mixer's format when a mixer is open (opening the audio system if it is not).
    void Decode() const;

    std::string name_;
    std::string file_;
    mutable bool decoded_ = false;
    mutable float length_ = 0.0f;
    mutable Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine

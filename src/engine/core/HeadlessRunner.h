#pragma once
// Drives a scene's frame loop at a fixed frame time with a seeded random source, without a
// window. Tests, benchmarks and the headless game all run frames through here, so they take
// the same path as the windowed game.
#include <cstdint>
#include <functional>

#include "engine/core/Scene.h"

namespace engine {

class HeadlessRunner {
  public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessRunner(Scene& scene, float frameTime = kDefaultFrameTime, std::uint32_t seed = 1);

    void Frames(int count);
    void Seconds(float seconds);
    // Runs frames until the condition holds (checked after each frame) or maxFrames pass.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // Called after every frame; the headless game uses it for scripted input and screenshots.
    void SetAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }

    std::int64_t FramesRun() const { return framesRun_; }
    float FrameTime() const { return frameTime_; }

  private:
    void One();

    Scene& scene_;
    float frameTime_;
    std::int64_t framesRun_ = 0;
    std::function<void()> afterFrame_;
};

}  // namespace engine

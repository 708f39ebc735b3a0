#pragma once
// The clock of the current scene. Inside FixedUpdate and physics callbacks deltaTime is the
// fixed step, as game code written for a fixed-step engine expects.
#include <cstdint>

namespace engine {

struct Clock {
    static constexpr float kFixedDeltaTime = 0.02f;
    // Frames longer than this are cut so a stall never triggers a burst of physics steps.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    float time = 0.0f;
    float deltaTime = 0.0f;
    float frameDeltaTime = 0.0f;
    float fixedTime = 0.0f;
    float realtimeSinceStartup = 0.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    float fixedAccumulator = 0.0f;
};

class Time {
public:
    static float time();
    static float deltaTime();
    static float fixedDeltaTime() { return Clock::kFixedDeltaTime; }
    static float fixedTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
};

}  // namespace engine

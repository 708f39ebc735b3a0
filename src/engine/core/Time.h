#pragma once
// The clock of the current scene. Inside FixedUpdate and physics callbacks deltaTime is the
// fixed step, as game code written for a fixed-step engine expects.
#include <cstdint>

namespace engine {

struct Clock {
    static constexpr float kFixedDeltaTime = 0.02f;
    // Frames longer than this are cut so a stall never triggers a burst of physics steps.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Kept in double so that waits timed in whole frames land on the frame they name, and
    // long sessions keep millisecond resolution.
    double time = 0.0;
    float deltaTime = 0.0f;
    float frameDeltaTime = 0.0f;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    // Tolerance for "is it due yet": far below a frame, far above double rounding.
    static constexpr double kDueTolerance = 1e-6;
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

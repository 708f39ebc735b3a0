/*
 * Steps a scene by a constant frame time, with every way of running frames ending in One().
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine {

HeadlessRunner::HeadlessRunner(Scene& scene, float frameTime, std::uint32_t seed)
    : scene_(scene), frameTime_(frameTime) {
    Random::InitState(seed);
}

void HeadlessRunner::One() {
    // Made current before each tick, so lookups through the current scene reach this one even when
    // several runners alternate.
    scene_.MakeCurrent();
    scene_.Tick(frameTime_);
    ++framesRun_;
    if (afterFrame_) afterFrame_();
}

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count; ++i)
        One();
}

void HeadlessRunner::Seconds(float seconds) {
    // Rounds to the nearest whole frame: 0.99 s at 1/60 s is 59.4, so 59 frames run.
    Frames(static_cast<int>(std::lround(seconds / frameTime_)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        One();
        if (condition()) return true;
    }
    return false;
}

}  // namespace engine

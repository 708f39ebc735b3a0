/*
 * Game code's view of the current scene's clock, looked up afresh on each call, so a change of
 * scene takes effect at once. With no scene, one constant zeroed clock answers instead.
 */
#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {
const Clock& CurrentClock() {
    static const Clock idle{};
    Scene* scene = Scene::Current();
    return scene ? scene->clock() : idle;
}
}  // namespace

float Time::time() {
    const Clock& c = CurrentClock();
    // Between the steps of one frame only fixedTime can tell them apart.
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::deltaTime() {
    return CurrentClock().deltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(CurrentClock().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(CurrentClock().realtimeSinceStartup);
}
std::int64_t Time::frameCount() {
    return CurrentClock().frameCount;
}

}  // namespace engine

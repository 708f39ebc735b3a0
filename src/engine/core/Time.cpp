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
    return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::deltaTime() { return CurrentClock().deltaTime; }
float Time::fixedTime() { return CurrentClock().fixedTime; }
float Time::realtimeSinceStartup() { return CurrentClock().realtimeSinceStartup; }
std::int64_t Time::frameCount() { return CurrentClock().frameCount; }

}  // namespace engine

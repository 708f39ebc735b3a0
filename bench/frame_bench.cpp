// The frame loop's own cost: 2,000 objects with 3 components each doing trivial work.
// Prints milliseconds per frame and nanoseconds per component call; the target is well
// under 0.2 ms per frame on one core.
#include <chrono>
#include <cstdio>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

volatile float sink = 0;

class Spinner : public ComponentOf<Spinner> {
  public:
    float angle = 0;

  protected:
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { sink = angle; }
};

class Counter : public ComponentOf<Counter> {
  public:
    int count = 0;

  protected:
    void Update() override { ++count; }
    void LateUpdate() override { sink = static_cast<float>(count); }
};

class Idle : public ComponentOf<Idle> {
  protected:
    void Update() override { sink = 1.0f; }
};

}  // namespace

int main() {
    constexpr int kObjects = 2000;
    constexpr int kFrames = 3000;
    Scene scene;
    for (int i = 0; i < kObjects; ++i) {
        GameObject* object = GameObject::Create("object");
        object->AddComponent<Spinner>();
        object->AddComponent<Counter>();
        object->AddComponent<Idle>();
    }
    // At 50 frames per second every frame runs one fixed step as well.
    HeadlessRunner runner(scene, 0.02f);
    runner.Frames(60);  // warm-up: starts, caches

    const auto begin = std::chrono::steady_clock::now();
    runner.Frames(kFrames);
    const auto end = std::chrono::steady_clock::now();

    const double totalMs = std::chrono::duration<double, std::milli>(end - begin).count();
    const double perFrameMs = totalMs / kFrames;
    // Per frame and object: three Updates, one FixedUpdate, one LateUpdate; components that
    // do not override a phase are not called in it.
    const double callsPerFrame = kObjects * 5.0;
    std::printf("frame loop: %d objects x 3 components, %d frames\n", kObjects, kFrames);
    std::printf("  %.4f ms per frame (target < 0.2 ms)\n", perFrameMs);
    std::printf("  %.2f ns per component call\n", perFrameMs * 1e6 / callsPerFrame);
    return 0;
}

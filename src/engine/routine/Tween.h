#pragma once
// Value animations: a float, vector or colour moves from one value to another over a
// duration, after an optional delay, with linear easing, calling back on each update and on
// completion. Tweens may be bound to an owner object and then die with it. Killing a tween
// from inside its own callbacks is safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class TweenManager;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}

    // Stops without calling the completion.
    void Kill();
    void Pause();
    void Resume();
    bool IsActive() const;
    bool IsPaused() const;
    explicit operator bool() const { return IsActive(); }

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetOwner(const Object* owner);
    TweenHandle& OnComplete(std::function<void()> callback);

  private:
    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
};

class TweenManager {
  public:
    explicit TweenManager(const Clock& clock) : clock_(clock) {}

    TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    TweenHandle Vector(const Vector3& from, const Vector3& to, float duration,
                       std::function<void(const Vector3&)> onUpdate);
    TweenHandle Colour(const Color& from, const Color& to, float duration,
                       std::function<void(const Color&)> onUpdate);
    // Waits, then completes: a timer that can be killed, paused and bound like any tween.
    TweenHandle Delay(float seconds, std::function<void()> onComplete);

    void Update(float dt);
    std::size_t ActiveCount() const;
    void Clear() { tweens_.clear(); }

  private:
    friend class TweenHandle;
    struct Data {
        std::uint64_t id;
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::Linear;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        RefBase owner;
        bool hasOwner = false;
        bool paused = false;
        bool dead = false;
        std::int64_t createdFrame = 0;
    };
    TweenHandle Add(float duration, std::function<void(float)> apply);
    Data* Find(std::uint64_t id);

    const Clock& clock_;
    std::vector<std::unique_ptr<Data>> tweens_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

// Game-code shorthands on the current scene's tween manager.
namespace Tween {
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
TweenHandle Vector(const Vector3& from, const Vector3& to, float duration,
                   std::function<void(const Vector3&)> onUpdate);
TweenHandle Colour(const Color& from, const Color& to, float duration,
                   std::function<void(const Color&)> onUpdate);
TweenHandle Delay(float seconds, std::function<void()> onComplete);
}  // namespace Tween

}  // namespace engine

/*
 * Animates values over time. Float, Vector and Colour wrap their callback in a function of
 * progress, which Add stores with the timing data; Update then advances the live tweens, applies
 * the eased progress and calls the completion at the end. A TweenHandle holds only the manager and
 * an id and looks the tween up on each call, so calls on an ended tween change nothing. Ended
 * tweens are first marked dead, then erased when the outermost Update finishes.
 */
#include "engine/routine/Tween.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {
namespace {
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088, so a
        // tween from 10 to 20 passes through about 20.88.
        case Ease::OutBack: {
            const float s = 1.70158f;
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
    }
    return t;
}
}  // namespace

TweenHandle TweenManager::Add(float duration, std::function<void(float)> apply) {
    auto data = std::make_unique<Data>();
    data->id = nextId_++;
    data->duration = std::max(0.0f, duration);
    data->apply = std::move(apply);
    data->createdFrame = clock_.frameCount;
    const std::uint64_t id = data->id;
    tweens_.push_back(std::move(data));
    return TweenHandle(this, id);
}

TweenHandle TweenManager::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Add(duration, [from, to, onUpdate = std::move(onUpdate)](float t) {
        if (onUpdate) onUpdate(from + (to - from) * t);
    });
}

TweenHandle TweenManager::Vector(const Vector3& from, const Vector3& to, float duration,
                                 std::function<void(const Vector3&)> onUpdate) {
    return Add(duration, [from, to, onUpdate = std::move(onUpdate)](float t) {
        if (onUpdate) onUpdate(from + (to - from) * t);
    });
}

TweenHandle TweenManager::Colour(const Color& from, const Color& to, float duration,
                                 std::function<void(const Color&)> onUpdate) {
    return Add(duration, [from, to, onUpdate = std::move(onUpdate)](float t) {
        if (onUpdate) onUpdate(Lerp(from, to, t));
    });
}

TweenHandle TweenManager::Delay(float seconds, std::function<void()> onComplete) {
    // The wait is the duration, with nothing to apply, so a SetDelay on the handle adds to it.
    TweenHandle handle = Add(seconds, {});
    handle.OnComplete(std::move(onComplete));
    return handle;
}

TweenManager::Data* TweenManager::Find(std::uint64_t id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

void TweenManager::Update(float dt) {
    ++depth_;
    // Tweens added by callbacks lie beyond count. Each Data is its own heap object, so the
    // reference below survives the list growing.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Data& tween = *tweens_[i];
        // A tween created earlier in this frame starts moving in the next one.
        if (tween.dead || tween.paused || tween.createdFrame == clock_.frameCount) continue;
        if (tween.hasOwner && !tween.owner.Raw()) {
            // The owner is gone, so the tween ends without its completion being called.
            tween.dead = true;
            continue;
        }
        float step = dt;
        // Time left over after the delay goes to the animation: with 0.03 s of delay and a 0.05 s
        // step, 0.02 s counts as elapsed.
        if (tween.delay > 0.0f) {
            const float used = std::min(tween.delay, step);
            tween.delay -= used;
            step -= used;
            if (tween.delay > 0.0f || step <= 0.0f) continue;
        }
        // A zero duration passes the test below at once, so the division by it is not reached.
        tween.elapsed += step;
        // The tolerance lets a tween timed in whole frames end on the frame it names.
        const float t = tween.elapsed + 1e-5f >= tween.duration ? 1.0f : tween.elapsed / tween.duration;
        if (tween.apply) tween.apply(Eased(tween.ease, t));
        // The update callback may have killed the tween, and then the completion is skipped.
        // Marking it dead first makes its handle inactive inside the completion.
        if (t >= 1.0f && !tween.dead) {
            tween.dead = true;
            // Moved out first: the callback may start new tweens and grow the list.
            auto complete = std::move(tween.onComplete);
            if (complete) complete();
        }
    }
    --depth_;
    // A nested Update must not erase, since that would shift the indexes its caller is still
    // using.
    if (depth_ == 0) std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void TweenHandle::Kill() {
    if (!manager_) return;
    if (auto* data = manager_->Find(id_)) data->dead = true;
}

void TweenHandle::Pause() {
    if (!manager_) return;
    if (auto* data = manager_->Find(id_)) data->paused = true;
}

void TweenHandle::Resume() {
    if (!manager_) return;
    if (auto* data = manager_->Find(id_)) data->paused = false;
}

bool TweenHandle::IsActive() const {
    return manager_ && manager_->Find(id_) != nullptr;
}

bool TweenHandle::IsPaused() const {
    if (!manager_) return false;
    auto* data = manager_->Find(id_);
    return data && data->paused;
}

// Replaces whatever delay is left; set midway, it holds the tween at its present elapsed time.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (manager_)
        if (auto* data = manager_->Find(id_)) data->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (manager_)
        if (auto* data = manager_->Find(id_)) data->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetOwner(const Object* owner) {
    if (manager_)
        if (auto* data = manager_->Find(id_)) {
            data->owner.Retarget(owner);
            // Update ends a tween for a missing owner only when this is set, so passing null
            // unbinds the tween and lets it run on.
            data->hasOwner = owner != nullptr;
        }
    return *this;
}

// On a tween that has already ended, the callback is dropped without being called.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (manager_)
        if (auto* data = manager_->Find(id_)) data->onComplete = std::move(callback);
    return *this;
}

namespace Tween {
// These shorthands need a current scene. The handle points at that scene's manager, so it must not
// be used once the manager is gone.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Scene::Current()->tweens().Float(from, to, duration, std::move(onUpdate));
}
TweenHandle Vector(const Vector3& from, const Vector3& to, float duration,
                   std::function<void(const Vector3&)> onUpdate) {
    return Scene::Current()->tweens().Vector(from, to, duration, std::move(onUpdate));
}
TweenHandle Colour(const Color& from, const Color& to, float duration,
                   std::function<void(const Color&)> onUpdate) {
    return Scene::Current()->tweens().Colour(from, to, duration, std::move(onUpdate));
}
TweenHandle Delay(float seconds, std::function<void()> onComplete) {
    return Scene::Current()->tweens().Delay(seconds, std::move(onComplete));
}
}  // namespace Tween

}  // namespace engine

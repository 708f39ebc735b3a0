/*
 * Steers the camera once per late update. Step first advances a running zoom and sets the camera's
 * size, then fades target weights, and finally moves the camera; this order matters because the
 * limits and the inset shift are computed from the current orthographic size. Two kinds of
 * position are in play: the middle of the uncovered area, which targets, easing and limits work
 * on, and the camera's own centre, which differs from it by VisibleCentreShift. Likewise
 * askedSize_ holds the wanted size while the camera holds the fitted one.
 */
#include "engine/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Keeps [center - half, center + half] inside [low, high] on one axis.
float ClampAxis(float center, float half, bool useLow, float low, bool useHigh, float high) {
    // The view cannot fit, so it is centred over the range: with low 0, high 6 and half 4 the
    // result is 3. Without this the two clamps below would contradict each other and the last one
    // would win.
    if (useLow && useHigh && high - low < 2.0f * half) return 0.5f * (low + high);
    if (useLow) center = std::max(center, low + half);
    if (useHigh) center = std::min(center, high - half);
    return center;
}

}  // namespace

void CameraFollow::AddCameraTarget(Transform* target, float influenceH, float influenceV, float duration,
                                   const Vector2& offset) {
    if (!target) return;
    CameraTarget entry;
    entry.target = target;
    entry.influenceH = influenceH;
    entry.influenceV = influenceV;
    entry.offset = offset;
    entry.transition = duration;
    // A timed entry starts without influence and Step raises its weight; otherwise it counts fully
    // from the start.
    entry.weight = duration > 0.0f ? 0.0f : 1.0f;
    targets_.push_back(entry);
}

void CameraFollow::RemoveCameraTarget(Transform* target, float duration) {
    for (CameraTarget& t : targets_)
        if (t.target.Get() == target) {
            // Only marked here: Step lowers the weight and erases the entry once it reaches zero,
            // so the target keeps pulling while it fades.
            t.leaving = true;
            t.transition = duration;
        }
    // The leaving test matters, since targets added without a fade also have a transition of 0 and
    // must stay.
    std::erase_if(targets_, [](const CameraTarget& t) { return t.leaving && t.transition <= 0.0f; });
}

void CameraFollow::RemoveAllCameraTargets(float duration) {
    for (CameraTarget& t : targets_) {
        t.leaving = true;
        t.transition = duration;
    }
    std::erase_if(targets_, [](const CameraTarget& t) { return t.transition <= 0.0f; });
}

void CameraFollow::ZoomTo(float size, float duration, std::function<void()> onFinished) {
    Camera* camera = FindCamera();
    if (!camera) return;
    // Starts from the asked size, not the fitted one on the camera, so a view held smaller by
    // boundaries does not distort the zoom's range.
    zoomFrom_ = askedSize_;
    zoomTo_ = size;
    zoomElapsed_ = 0.0f;
    zoomDuration_ = std::max(duration, 0.0f);
    zoomFinished_ = std::move(onFinished);
}

void CameraFollow::Reset(bool centerOnTargets, bool resetSize, bool resetExtensions) {
    Camera* camera = FindCamera();
    // Extensions are cleared first so that the size and position below are worked out without the
    // old rooms and boundaries.
    if (resetExtensions) {
        zoomDuration_ = -1.0f;
        zoomFinished_ = nullptr;
        rooms_ = {};
        boundaries_ = {};
    }
    if (resetSize && camera && startSize_ > 0.0f) {
        askedSize_ = startSize_;
        camera->orthographicSize = FitSize(startSize_);
    }
    Vector2 point;
    if (centerOnTargets && TargetPoint(point)) MoveTo(Limit(point));
}

Camera* CameraFollow::FindCamera() {
    Camera* camera = GetComponent<Camera>();
    // A negative startSize_ means not captured yet. The first call that finds a camera records its
    // size, before Step can overwrite it with a fitted one.
    if (camera && startSize_ < 0.0f) startSize_ = askedSize_ = camera->orthographicSize;
    return camera;
}

void CameraFollow::Start() {
    FindCamera();
}

// Weighted mean per axis, with influence times fade weight as the weight. Targets at x 0 and 10
// with weights 1 and 0.5 give 5 / 1.5, about 3.3, so a target fading in draws the point over
// gradually.
bool CameraFollow::TargetPoint(Vector2& point) const {
    Vector2 sum(0.0f), weights(0.0f);
    for (const CameraTarget& t : targets_) {
        const Transform* target = t.target.Get();
        if (!target) continue;
        const Vector3 p = target->position();
        const Vector2 w(t.influenceH * t.weight, t.influenceV * t.weight);
        sum += Vector2(p.x + t.offset.x, p.z + t.offset.y) * w;
        weights += w;
    }
    if (weights.x <= 0.0f && weights.y <= 0.0f) return false;
    const Vector3 here = transform()->position();
    // An axis nobody influences takes the camera's own coordinate instead of dividing by zero.
    point = {weights.x > 0.0f ? sum.x / weights.x : here.x, weights.y > 0.0f ? sum.y / weights.y : here.z};
    return true;
}

float CameraFollow::VisibleShare() const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || camera->pixelHeight() <= 0) return 1.0f;
    const float height = static_cast<float>(camera->pixelHeight());
    const float covered = std::max(viewInsets.top, 0.0f) + std::max(viewInsets.bottom, 0.0f);
    // Insets that would leave (almost) nothing are a layout mistake; keep a usable view.
    return std::clamp((height - covered) / height, 0.1f, 1.0f);
}

float CameraFollow::VisibleCentreShift() const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || camera->pixelHeight() <= 0) return 0.0f;
    const float height = static_cast<float>(camera->pixelHeight());
    // Half the difference of the bands, turned into world units. With size 5, height 1000 and a
    // bottom band of 200 the shift is 1: the uncovered middle lies 100 pixels up, at 100 pixels
    // per unit.
    return camera->orthographicSize * (std::max(viewInsets.bottom, 0.0f) - std::max(viewInsets.top, 0.0f)) /
           height;
}

float CameraFollow::FitSize(float size) const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || camera->pixelHeight() <= 0) return size;
    const float aspect = static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
    // The view is 2 * size * aspect wide, so a minimum of 20 at aspect 2 needs a size of at least
    // 5.
    if (minViewWidth > 0.0f && aspect > 0.0f) size = std::max(size, 0.5f * minViewWidth / aspect);
    const NumericBoundaries& b = boundaries_;
    // Only the uncovered share has to fit: boundaries 12 apart with a share of 0.8 allow size 7.5,
    // whose uncovered half height is 6. A pair that is reversed or equal is ignored here.
    if (b.useBottomBoundary && b.useTopBoundary && b.topBoundary > b.bottomBoundary)
        size = std::min(size, 0.5f * (b.topBoundary - b.bottomBoundary) / VisibleShare());
    if (b.useLeftBoundary && b.useRightBoundary && b.rightBoundary > b.leftBoundary && aspect > 0.0f)
        size = std::min(size, 0.5f * (b.rightBoundary - b.leftBoundary) / aspect);
    return size;
}

Vector2 CameraFollow::LimitVisible(const Vector2& desired) const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) return desired;
    const float halfH = camera->orthographicSize * VisibleShare();
    const float halfW = camera->orthographicSize * static_cast<float>(camera->pixelWidth()) /
                        static_cast<float>(camera->pixelHeight());
    Vector2 p = desired;
    // The room is chosen by the unclamped point, and the first one containing it wins, so list
    // order decides where rooms overlap. Boundaries are applied afterwards and override the room.
    for (const CameraRect& room : rooms_.rooms)
        if (room.Contains(desired)) {
            p.x = ClampAxis(p.x, halfW, true, room.left(), true, room.right());
            p.y = ClampAxis(p.y, halfH, true, room.bottom(), true, room.top());
            break;
        }
    const NumericBoundaries& b = boundaries_;
    p.x = ClampAxis(p.x, halfW, b.useLeftBoundary, b.leftBoundary, b.useRightBoundary, b.rightBoundary);
    p.y = ClampAxis(p.y, halfH, b.useBottomBoundary, b.bottomBoundary, b.useTopBoundary, b.topBoundary);
    return p;
}

Vector2 CameraFollow::Limit(const Vector2& desired) const {
    return LimitVisible(desired) - Vector2(0.0f, VisibleCentreShift());
}

void CameraFollow::MoveTo(const Vector2& point) {
    Vector3 p = transform()->position();
    transform()->SetPosition({point.x, p.y, point.y});
}

void CameraFollow::LateUpdate() {
    Step(Time::deltaTime());
}

void CameraFollow::Step(float dt) {
    Camera* camera = FindCamera();
    if (zoomDuration_ >= 0.0f && camera) {
        zoomElapsed_ += dt;
        // A zero duration finishes on the first step and avoids the division.
        const float t = zoomDuration_ > 0.0f ? std::min(zoomElapsed_ / zoomDuration_, 1.0f) : 1.0f;
        askedSize_ = math::Lerp(zoomFrom_, zoomTo_, t);
        if (t >= 1.0f) {
            // The zoom is marked finished and its callback moved out before the call, so the
            // callback may start another zoom without having it overwritten here.
            zoomDuration_ = -1.0f;
            if (auto done = std::move(zoomFinished_)) done();
        }
    }
    // Fitted again on each step because the window shape, insets or boundaries may have changed
    // without a zoom.
    if (camera) camera->orthographicSize = FitSize(askedSize_);
    for (CameraTarget& t : targets_) {
        // The transition is the time for a full 0 to 1 fade: dt 0.1 over 0.5 seconds moves the
        // weight by 0.2. A target removed at half weight is therefore gone in half the time.
        const float step = t.transition > 0.0f ? dt / t.transition : 1.0f;
        t.weight = std::clamp(t.weight + (t.leaving ? -step : step), 0.0f, 1.0f);
    }
    // Also drops entries whose transform no longer exists.
    std::erase_if(targets_,
                  [](const CameraTarget& t) { return (t.leaving && t.weight <= 0.0f) || !t.target; });

    // Easing runs on the middle of the uncovered area, the point the player looks at.
    const Vector2 shift(0.0f, VisibleCentreShift());
    const Vector3 here = transform()->position();
    const Vector2 shown = Vector2(here.x, here.z) + shift;
    Vector2 point;
    if (!TargetPoint(point)) point = shown;
    Vector2 goal = LimitVisible(point);
    if (followSmoothness > 0.0f && dt > 0.0f) {
        // Frame-rate independent easing: the same share of the gap closes per second.
        const float keep = std::exp(-dt * 3.0f / followSmoothness);
        goal = glm::mix(goal, shown, keep);
    }
    // Limited a second time because the eased point is partly the old position, which may lie
    // outside the current limits.
    MoveTo(LimitVisible(goal) - shift);
}

}  // namespace engine

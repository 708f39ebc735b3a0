/*
 * Moves the content by changing its anchoredPosition, with MoveContent as the one place that does
 * so and keeps the edges. Dragging feeds it pointer movement and records a velocity, Update feeds
 * it that velocity once the drag has ended, and the normalized position is turned into a move as
 * well.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

constexpr float kRestingSpeed = 1.0f;  // canvas units per second

}  // namespace

RectTransform* ScrollRect::view() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

void ScrollRect::Start() {
    if (RectTransform* v = view(); v && !v->GetComponent<RectMask2D>())
        v->gameObject()->AddComponent<RectMask2D>();
}

Vector2 ScrollRect::MoveContent(const Vector2& delta) {
    RectTransform* c = content.Get();
    const RectTransform* v = view();
    if (!c || !v) return Vector2(0.0f);
    c->anchoredPosition += Vector2(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
    // Both boxes are measured after the move, so the correction is exactly the overshoot.
    const Rect contentBox = c->canvasRect();
    const Rect viewBox = v->canvasRect();
    Vector2 correction{0.0f};
    if (vertical) {
        // The top edge wins when the content is shorter than the view. With a view from 0 to 100
        // and taller content whose top has come down to 90, the correction is +10.
        if (contentBox.height <= viewBox.height || contentBox.yMax() < viewBox.yMax())
            correction.y = viewBox.yMax() - contentBox.yMax();
        else if (contentBox.yMin() > viewBox.yMin())
            correction.y = viewBox.yMin() - contentBox.yMin();
    }
    if (horizontal) {
        if (contentBox.width <= viewBox.width || contentBox.xMin() > viewBox.xMin())
            correction.x = viewBox.xMin() - contentBox.xMin();
        else if (contentBox.xMax() < viewBox.xMax())
            correction.x = viewBox.xMax() - contentBox.xMax();
    }
    // Canvas units equal the content's parent units unless someone scaled the hierarchy.
    c->anchoredPosition += correction;
    return correction;
}

float ScrollRect::verticalNormalizedPosition() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = view();
    if (!c || !v) return 1.0f;
    const Rect contentBox = c->canvasRect(), viewBox = v->canvasRect();
    const float range = contentBox.height - viewBox.height;
    if (range <= 0.0f) return 1.0f;
    // For content from -200 to 100 in a view from 0 to 100, the range is 200 and the result (0 +
    // 200) / 200 = 1, the top.
    return std::clamp((viewBox.yMin() - contentBox.yMin()) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const RectTransform* c = content.Get();
    const RectTransform* v = view();
    if (!c || !v) return;
    const Rect contentBox = c->canvasRect(), viewBox = v->canvasRect();
    const float range = std::max(0.0f, contentBox.height - viewBox.height);
    const float wantedBottom = viewBox.yMin() - std::clamp(position, 0.0f, 1.0f) * range;
    MoveContent({0.0f, wantedBottom - contentBox.yMin()});
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Canvas* owner = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->canvas() : nullptr;
    const float scale = owner ? owner->ScaleFactor() : 1.0f;
    // Pointer movement is in output pixels, the content moves in canvas units.
    const Vector2 delta = event.delta / scale;
    MoveContent(delta);
    const float dt = Time::deltaTime();
    // Averages the newest speed with the earlier one, so a single jerky event doesn't decide the
    // glide. A frame without elapsed time is left out, as it would divide by zero.
    if (dt > 0.0f) velocity_ = glm::mix(velocity_, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) StopMovement();
}

void ScrollRect::Update() {
    if (dragging_ || glm::length(velocity_) < kRestingSpeed) return;
    const float dt = Time::deltaTime();
    const Vector2 correction = MoveContent(velocity_ * dt);
    // A correction means an edge was hit: that axis stops while the other glides on.
    if (correction.x != 0.0f) velocity_.x = 0.0f;
    if (correction.y != 0.0f) velocity_.y = 0.0f;
    // Raising to dt makes the slowdown independent of the frame rate: two steps of 0.5 s multiply
    // to the same factor as one of 1 s.
    velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace engine

#pragma once
// A scroll view: dragging moves the content inside the viewport, which clips it; on release
// the content glides on and slows down. The content never leaves the viewport's edges
// (shorter content sticks to the top).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect final : public ComponentOf<ScrollRect>, public IDragHandler {
  public:
    Ref<RectTransform> content;
    // Defaults to the scroll view itself; it gets a RectMask2D when it has none.
    Ref<RectTransform> viewport;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    RectTransform* view() const;
    // Moves the content by `delta` canvas units, then back inside the edges; returns the
    // correction applied.
    Vector2 MoveContent(const Vector2& delta);

    Vector2 velocity_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine

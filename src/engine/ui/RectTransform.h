#pragma once
// Where a UI element sits inside its parent's rectangle. The anchors pick a box inside the
// parent (equal anchors give a point); sizeDelta is what the element adds to that box, and
// anchoredPosition moves its pivot away from the pivot's place in the box. The Transform
// next to it contributes local scale and rotation about the pivot, so popups can scale in.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// Maps an element's local space (origin at its pivot, canvas units) to canvas space.
struct RectPlacement {
    glm::mat3 toCanvas{1.0f};
    Rect rect;  // in local space

    Vector2 ToCanvas(const Vector2& local) const { return Vector2(toCanvas * glm::vec3(local, 1.0f)); }
    Vector2 ToLocal(const Vector2& canvasPoint) const {
        return Vector2(glm::inverse(toCanvas) * glm::vec3(canvasPoint, 1.0f));
    }
    // Bounding box of the four corners in canvas space.
    Rect CanvasBounds() const;
};

class RectTransform final : public ComponentOf<RectTransform> {
  public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Fills the parent completely (a common starting point for panels and overlays).
    void Stretch();
    // Makes the size along an axis `size` whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (relative to the pivot), like the parent lays it out now.
    Rect rect() const;
    RectPlacement placement() const;
    // The element's rectangle in canvas units (bounding box when rotated).
    Rect canvasRect() const { return placement().CanvasBounds(); }
    // Local space of a point in output pixels (bottom-left origin); false without a canvas scale.
    bool ScreenToLocal(const Vector2& screenPixels, Vector2& local) const;

    // Multiplies the Transform's scale while drawing; buttons use it for press feedback so
    // they never fight tweens over the Transform's own scale.
    float feedbackScale = 1.0f;

    // Placement of a child given the parent's placement.
    RectPlacement PlaceIn(const RectPlacement& parent) const;
    // The canvas this element belongs to (the nearest one up the hierarchy), or null.
    Canvas* canvas() const;

  protected:
    bool WantsFrameCalls() const override { return false; }

  private:
    RectTransform* parentRect() const;
};

}  // namespace engine

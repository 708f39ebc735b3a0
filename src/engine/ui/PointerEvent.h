#pragma once
// What the event system tells UI components about the pointer, and the handler interfaces
// a component implements to hear it. A press goes to the nearest object, from the one hit
// upwards, with a down handler; a click to the nearest with a click handler, when press and
// release hit it and no drag began in between.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    Vector2 position{0.0f};       // output pixels, bottom-left origin
    Vector2 delta{0.0f};          // movement since the last event, pixels
    Vector2 pressPosition{0.0f};  // where the press began
    GameObject* hit = nullptr;    // the raycast target under the pointer (may be null on release)
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Dragging starts once the pointer has moved past the threshold (or at once for handlers
// that want every movement, like sliders); it cancels the click.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace engine

#pragma once
// Callbacks for pressing and releasing on an area (the steering pad, hold-to-peek areas).
// The area needs a raycast target on the same object or below: a transparent Image will do.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class PointerArea final : public ComponentOf<PointerArea>,
                          public IPointerDownHandler,
                          public IPointerUpHandler {
  public:
    UiEvent<const PointerEvent&> onPointerDown;
    UiEvent<const PointerEvent&> onPointerUp;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Invoke(event); }

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine

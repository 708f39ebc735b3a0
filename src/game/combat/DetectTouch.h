#pragma once
// The play area of the gameplay screen: a press that starts here steers the hero, a press
// that starts on a button does not. Needs a raycast target on its object (a clear Image).
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

class DetectTouch : public engine::ComponentOf<DetectTouch>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
  public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game

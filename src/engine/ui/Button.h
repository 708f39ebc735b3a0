#pragma once
// A press-and-release target: onClick runs when the pointer is pressed and released on it
// while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine

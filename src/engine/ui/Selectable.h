#pragma once
// Base of the elements the player presses (buttons, toggles, sliders): whether they react
// (their own switch and the canvas groups above) and how a press shows, by tinting the
// target graphic or by shrinking the element a little.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint, Scale };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // Defaults to the graphic on the same object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  protected:
    // The look follows state that changes from anywhere (a group above switching off).
    void LateUpdate() override { ApplyTransition(); }
    void OnDisable() override;
    void ApplyTransition();

  private:
    bool pressed_ = false;
};

}  // namespace engine

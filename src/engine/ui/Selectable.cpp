/*
 * Keeps a pressed flag from the pointer events and derives the look from it together with the
 * current interactability. ApplyTransition recomputes the whole look each time, so calling it
 * repeatedly does no harm.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && gameObject() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTransition();
}

// Clears the flag without asking IsInteractable, so an element switched off during a press doesn't
// stay pressed.
void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    const bool enabledLook = IsInteractable();
    Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
    auto* rect = GetComponent<RectTransform>();
    switch (transition) {
        case Transition::ColorTint:
            if (graphic) graphic->tint = !enabledLook ? disabledColor : pressed_ ? pressedColor : normalColor;
            break;
        case Transition::Scale:
            // Writes 1 when not pressed, which undoes the shrinking.
            if (rect) rect->feedbackScale = pressed_ && enabledLook ? pressedScale : 1.0f;
            if (graphic) graphic->tint = enabledLook ? normalColor : disabledColor;
            break;
        case Transition::None:
            break;
    }
}

}  // namespace engine

/*
 * Keeps an on/off state and its graphic's enabled flag in step; listeners hear of a real change
 * only after both are updated.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine

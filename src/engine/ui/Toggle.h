#pragma once
// An on/off switch (music, sound): a click flips it, its graphic shows while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
  public:
    // Shown while on (a check mark, the "on" picture).
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

  protected:
    void OnEnable() override { ShowState(); }

  private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine

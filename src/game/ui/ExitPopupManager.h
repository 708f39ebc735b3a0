#pragma once
// The exit confirmation the back key opens on the home screen: yes quits the game (progress
// is saved on the way out), no closes the popup.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ExitPopupManager : public engine::ComponentOf<ExitPopupManager> {
  public:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    void Exit_Yes_Button_Click();
    void Exit_No_Button_Click();
    void Destroy_Popup();

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
};

}  // namespace game

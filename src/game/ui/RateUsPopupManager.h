#pragma once
// The request to rate the game that the game manager opens now and then after levels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class RateUsPopupManager : public engine::ComponentOf<RateUsPopupManager> {
  public:
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> closeButton;

    void Rate_Us_Button_Click();
    void Close_Popup_Click();
    void Destroy_Popup();

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
};

}  // namespace game

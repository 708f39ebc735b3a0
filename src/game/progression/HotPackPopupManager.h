#pragma once
// The hot-pack popup: a single bundle the store sells at a discount, showing what it gives
// and what it costs; buying goes through the purchase manager.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/IAPManager.h"

namespace game {

class HotPackPopupManager : public engine::ComponentOf<HotPackPopupManager> {
  public:
    std::string productId;
    IAPManager::IAPItem iAPItem;
    std::vector<engine::Ref<engine::Text>> rewardTexts;
    engine::Ref<engine::Text> priceAmountText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;

    void On_Buy_Product_Button_Click();
    void Close_Popup_Click();
    void Destroy_Popup();

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game

#pragma once
// One product button of the shop: its reward amounts and its price from the purchase
// manager's catalogue, and a tap that buys the product.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class IAPProductButton : public engine::ComponentOf<IAPProductButton> {
  public:
    engine::Ref<engine::Text> priceText;
    // One per reward entry of the product, by position.
    std::vector<engine::Ref<engine::Text>> rewardTexts;
    engine::Ref<engine::Button> button;
    std::string productId;

    void Update_IAP_Button();
    void OnClicked();

  protected:
    void Awake() override;
};

}  // namespace game

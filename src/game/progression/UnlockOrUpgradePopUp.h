#pragma once
// The small popup over the selection popup that confirms an unlock or an upgrade of the card
// it was opened for: for coins, or free for a watched rewarded video.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UnlockOrUpgradePopUp : public engine::ComponentOf<UnlockOrUpgradePopUp> {
  public:
    static constexpr std::string_view kRewardKey = "UnlockItemFromPopUp";
    static constexpr std::string_view kNotEnoughCoins = "Not Enough Coins!";

    std::vector<engine::Ref<engine::GameObject>> allItems;
    engine::Ref<engine::Text> buyTxt;
    engine::Ref<engine::Text> upgradeTxt;
    engine::Ref<engine::GameObject> unlockBtn;
    engine::Ref<engine::GameObject> upgradeBtn;
    engine::Ref<engine::GameObject> adBtn;
    engine::Ref<engine::GameObject> closeBtn;
    // "UNLOCK" or "UPGRADE", after the one coin button shown.
    engine::Ref<engine::Text> titleText;

    void Unlock_Btn_Click();
    void Upgrade_Btn_Click();
    void Ad_Btn_Click();
    void Close_Popup_Button_Click();
    void OnAdClose();

  protected:
    void Awake() override;
    void Start() override;

  private:
    static void Toast(std::string_view message);
};

}  // namespace game

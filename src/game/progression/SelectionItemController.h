#pragma once
// One card of the selection popup: a hero or a gun with its property values and upgrade
// level. It unlocks the item once the level gate is passed, upgrades it up to the level cap
// (both confirmed in the unlock popup) and equips it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"
#include "game/progression/SelectionScreenController.h"

namespace game {

class SelectionItemController : public engine::ComponentOf<SelectionItemController> {
  public:
    using InventoryType = SelectionScreenController::InventoryType;

    InventoryType inventoryType = InventoryType::Player;
    PlayerInventoryItem playerItem;
    GunInventoryItem gunItem;

    engine::Ref<engine::Text> playerHealthText;
    engine::Ref<engine::Text> playerSpeedText;
    engine::Ref<engine::Text> playerDamageText;
    engine::Ref<engine::Text> playerShieldText;
    engine::Ref<engine::Text> gunAccuracyText;
    engine::Ref<engine::Text> gunFirerateText;
    engine::Ref<engine::Text> gunDamageText;
    engine::Ref<engine::Text> upgradeButtonText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> unlockPriceText;
    // The level gate on the lock overlay.
    engine::Ref<engine::Text> unlockLevelText;
    engine::Ref<engine::GameObject> upgradeBtnIcon;
    engine::Ref<engine::GameObject> upgradeButtonChip;
    engine::Ref<engine::GameObject> checkMarkObj;
    // The figure on the card; a hero shows itself holding the equipped gun.
    engine::Ref<engine::Image> player;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> UnlockButtonObj;
    engine::Ref<engine::GameObject> levelObj;
    engine::Ref<engine::GameObject> upgradeButtonObj;
    engine::Ref<engine::Gradient> uIGradient;
    engine::Ref<engine::Animator> animator;

    // Button handlers.
    void Unlock_Button();
    void UpgradeButtonClick();
    void Select_This_Player();
    void Select_This_Gun();

    // Paid for by the unlock popup (coins or a rewarded video).
    void OnUnlockFromPopUp();
    void OnUpgradeFromPopUp();

    bool IsUnlock() const;
    bool IsUpgrade() const;
    std::string UnlockPriceTxt() const;
    std::string UpgradePriceTxt() const;
    int GetUnlockPrice() const { return _unlockPrice; }
    int GetUpgradePrice() const { return _price; }

    // The name the item goes by in the records and in the game record.
    const std::string& ItemName() const;
    // Re-reads the record and shows it (the routine waits for the end of the frame first).
    engine::Routine Set_Item();

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool Is_Item_Locked() const;
    void Set_UpgradePrice();
    int Get_Min_Price() const;
    int Get_LevelNumber() const;
    int Get_UnlockLevel_Number() const;
    void Set_Locked();
    void Set_UnLocked();
    void Check_UpgradeButton();
    void Update_PlayerProperty();
    void Update_GunProperty();
    static void Set_Property(const engine::Ref<engine::Text>& label, const ProprertyValue& value);
    void Set_Figure();
    void ItemSelected();
    void ItemDeselected();
    void Paint(const engine::Color& top, const engine::Color& bottom);
    void PlaySound(const std::string& id) const;

    PlayerProperties* _playerProperties = nullptr;
    GunProperties* _gunProperties = nullptr;
    int _price = 0;
    int _unlockPrice = 0;
};

}  // namespace game

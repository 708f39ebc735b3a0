#pragma once
// The shop popup: coin and mine packs and ad removal for real money through the purchase
// manager, and single mines for coins or for a watched rewarded video. Closing it sometimes
// offers free coins. Opened over a level (the mine button with no mines), it holds the level
// like the pause popup until it closes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/IAPManager.h"

namespace game {

class ShopManager : public engine::ComponentOf<ShopManager> {
  public:
    static constexpr float kFreeCoinDelay = 0.2f;

    // The last shop created; empty once it is gone.
    static inline engine::Ref<ShopManager> inst;

    engine::Ref<engine::GameObject> removeAdsButton;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> mineText;
    engine::Ref<engine::RectTransform> coinRect;
    int minePrice = 200;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> loader;
    engine::Ref<engine::GameObject> restorePurchaseObject;
    engine::Ref<IAPManager> iAPManager;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> coinMineButton;
    engine::Ref<engine::Button> videoMineButton;
    engine::Ref<engine::Button> restoreButton;

    void Back_Button_Click();
    void Use_Coin_To_Buy_Mine_Button();
    void Watch_Video_Mine_Buy();
    void Mine_Buy();
    void Set_Coin_Text();
    void Set_Mine_Text();
    engine::Routine SetupIAPList();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Hold_Level();
    void Release_Level();

    bool holdsLevel_ = false;
    engine::Ref<engine::NavMeshAgent> heroAgent_;
    engine::Vector3 heroDestination_{0.0f};
};

}  // namespace game

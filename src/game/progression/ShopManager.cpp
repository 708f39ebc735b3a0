#include "game/progression/ShopManager.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/combat/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/core/SoundManager.h"
#include "game/progression/IAPProductButton.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

void Toast(const std::string& text) {
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(text);
}

}  // namespace

void ShopManager::Awake() {
    inst = this;
    Wire_Button(backButton, this, &ShopManager::Back_Button_Click);
    Wire_Button(coinMineButton, this, &ShopManager::Use_Coin_To_Buy_Mine_Button);
    Wire_Button(videoMineButton, this, &ShopManager::Watch_Video_Mine_Buy);
    if (restoreButton)
        restoreButton->onClick.AddListener([] {
            if (IAPManager* iap = IAPManager::inst.Get()) iap->RestorePurchases();
        });
    engine::Ref<ShopManager> self = this;
    // Purchases, videos and the mine button all pay through the progress; the counters follow.
    PlayerProgress::Listen(this, [self](PlayerProgress::Change) {
        if (!self) return;
        self->Set_Coin_Text();
        self->Set_Mine_Text();
    });
}

void ShopManager::OnEnable() {
    Set_Coin_Text();
    Set_Mine_Text();
    iAPManager = IAPManager::inst;
    if (GDM::purchaseAdsRemove() && removeAdsButton) removeAdsButton->SetActive(false);
    // Only Apple's stores need asking; elsewhere the store gives purchases back by itself.
    if (restorePurchaseObject)
        restorePurchaseObject->SetActive(engine::Application::platform() ==
                                         engine::RuntimePlatform::IPhonePlayer);
}

void ShopManager::Start() {
    Hold_Level();
    IAPManager* iap = iAPManager.Get();
    if (!iap) return;
    if (iap->IsInitialized())
        StartCoroutine(SetupIAPList());
    else if (GameManager::Is_Internet_Available())
        iap->InitilizitionIAP();
}

engine::Routine ShopManager::SetupIAPList() {
    if (loader) loader->SetActive(true);
    if (content) content->SetActive(false);
    std::vector<engine::Ref<IAPProductButton>> buttons;
    for (IAPProductButton* button : gameObject()->GetComponentsInChildren<IAPProductButton>(true))
        buttons.emplace_back(button);
    for (const auto& button : buttons) {
        if (button) button->Update_IAP_Button();
        co_await engine::WaitForEndOfFrame();
    }
    if (content) content->SetActive(true);
    if (loader) loader->SetActive(false);
}

void ShopManager::Back_Button_Click() {
    GameManager::HidePopUp();
}

void ShopManager::Use_Coin_To_Buy_Mine_Button() {
    const GDM* data = GDM::Inst();
    const bool testMode = data && data->testMode;
    // The price and the mine are one write's worth of progress each; together they are one
    // transaction, so a killed game never keeps the coins and the mine both.
    GameStore::Batch together;
    // Test mode gives a mine to a short balance.
    if (!PlayerProgress::SpendCoins(minePrice) && !testMode) {
        Toast("Not Enough Coins");
        if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("Refused");
        return;
    }
    Mine_Buy();
}

void ShopManager::Watch_Video_Mine_Buy() {
    engine::Ref<ShopManager> self = this;
    RewardReceivers::Register("BuyMine", this, [self] {
        if (self) self->Mine_Buy();
    });
    IAdsService::Current().RequestAndLoadRewardedAd("BuyMine");
}

void ShopManager::Mine_Buy() {
    PlayerProgress::AddMines(1);
    Toast("1 Mine Purchased");
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("DailyRewardCollect");
}

void ShopManager::Set_Coin_Text() {
    GameManager::Set_CoinText(coinText.Get(), coinRect.Get());
}

void ShopManager::Set_Mine_Text() {
    if (mineText) mineText->text = std::to_string(PlayerProgress::Data().mineCount);
}

void ShopManager::OnDestroy() {
    if (holdsLevel_) {
        // Back to the fight with the mines just bought; no further offer gets in the way.
        Release_Level();
        return;
    }
    if (engine::Random::Range(0, 3) == 0)
        if (GameManager* manager = GameManager::Inst())
            manager->Invoke("Show_Free_Coin_PopUp", kFreeCoinDelay);
}

void ShopManager::Hold_Level() {
    GameManager* manager = GameManager::Inst();
    if (!manager || GDM::ActiveScreen != GDM::Screens::GamePlay) return;
    holdsLevel_ = true;
    manager->IsGamePause = true;
    GameManager::SetEnemyState(true);
    if (PlayerController* hero = engine::FindObjectOfType<PlayerController>()) {
        heroAgent_ = hero->agent;
        if (engine::NavMeshAgent* agent = heroAgent_.Get()) {
            heroDestination_ = agent->destination();
            agent->SetEnabled(false);
        }
    }
}

void ShopManager::Release_Level() {
    if (GameManager* manager = GameManager::Inst()) manager->IsGamePause = false;
    const PlayerController* hero = engine::FindObjectOfType<PlayerController>();
    // A hero that fell the moment the shop opened keeps the enemies where they stand.
    if (!hero || hero->IsDie || hero->gameObject()->IsMarkedForDestroy()) return;
    GameManager::SetEnemyState(false);
    if (engine::NavMeshAgent* agent = heroAgent_.Get()) {
        agent->SetEnabled(true);
        agent->SetDestination(heroDestination_);
    }
}

}  // namespace game

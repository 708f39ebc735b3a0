#include "game/ui/GameOverScreenController.h"

#include <string>

#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsManager.h"

namespace game {

using GDM = GeneralDataManager;

void GameOverScreenController::Awake() {
    // Wired on the live copy: listeners made on the template would call the template.
    engine::Ref<GameOverScreenController> self = this;
    auto wire = [&self](engine::Button* button, void (GameOverScreenController::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    wire(retryButton.Get(), &GameOverScreenController::Retry_Button_Click);
    wire(homeButton.Get(), &GameOverScreenController::Home_Button);
    if (doubleRewardButton)
        wire(doubleRewardButton->GetComponent<engine::Button>(),
             &GameOverScreenController::Double_Reward_Button);
    RewardReceivers::Register(std::string(kDoubleRewardKey), this, [self] {
        if (self) self->Give_Double_Reward();
    });
}

void GameOverScreenController::Start() {
    GameManager* manager = GameManager::Inst();
    if (manager) manager->GameOverAdCount += 1;
    // Every second game over in a run gets an interstitial ready for its way on.
    if (manager && manager->GameOverAdCount % 2 == 0)
        if (AdsManager* ads = AdsManager::Inst()) ads->RequestAndLoadInterstitialAd(false);
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("MissionFailed");
    // The coins picked up are in the balance already; a lost level adds nothing to it.
    if (coinText) coinText->text = std::to_string(manager ? manager->CollectedCoinInLevel : 0);
    const int score = manager ? manager->Game_Over_Score() : 0;
    if (scoreText) scoreText->text = std::to_string(score);
    GDM::CurrentGameData.score += score;
    EventLog::Record("score", {{"score", GDM::CurrentGameData.score}});
    // Doubling nothing would cost the player a video for no coins: it is not offered.
    if (Double_Amount() <= 0 && doubleRewardButton) doubleRewardButton->SetActive(false);
}

void GameOverScreenController::Retry_Button_Click() {
    IAdsService::Current().ShowInterstitialAd(std::string(kRetryInterstitialType), [] {
        if (GameManager* manager = GameManager::Inst()) manager->Start_Fresh_GamePlay();
        GameManager::HidePopUp();
    });
}

void GameOverScreenController::Home_Button() {
    IAdsService::Current().ShowInterstitialAd(std::string(kHomeInterstitialType), [] {
        GameManager* manager = GameManager::Inst();
        if (!manager) return;
        manager->Leave_Level([] {
            if (GameManager* home = GameManager::Inst()) home->Show_Screen(GameManager::Screens::Home);
            GameManager::HidePopUp();
        });
    });
}

int GameOverScreenController::Double_Amount() const {
    const GameManager* manager = GameManager::Inst();
    return manager ? manager->CollectedCoinInLevel : 0;
}

void GameOverScreenController::Double_Reward_Button() {
    if (_rewardDoubled || Double_Amount() <= 0) return;
    IAdsService::Current().RequestAndLoadRewardedAd(std::string(kDoubleRewardKey));
}

void GameOverScreenController::Give_Double_Reward() {
    // A second payout (two videos finishing) must not pay the coins twice over.
    if (_rewardDoubled) return;
    _rewardDoubled = true;
    GameManager* manager = GameManager::Inst();
    if (!manager) return;
    const int amount = Double_Amount();
    GDM::UpdateCoin(amount);
    manager->MakeToast("+" + std::to_string(amount) + " Coins Added");
    if (doubleRewardButton) doubleRewardButton->SetActive(false);
}

}  // namespace game

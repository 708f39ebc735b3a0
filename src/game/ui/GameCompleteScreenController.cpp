#include "game/ui/GameCompleteScreenController.h"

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

void GameCompleteScreenController::Awake() {
    // Wired on the live copy: listeners made on the template would call the template.
    engine::Ref<GameCompleteScreenController> self = this;
    auto wire = [&self](engine::Button* button, void (GameCompleteScreenController::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    wire(nextButton.Get(), &GameCompleteScreenController::Next_Button);
    wire(homeButton.Get(), &GameCompleteScreenController::Home_Button);
    if (doubleRewardButton)
        wire(doubleRewardButton->GetComponent<engine::Button>(),
             &GameCompleteScreenController::Double_Reward_Button);
    RewardReceivers::Register(std::string(kDoubleRewardKey), this, [self] {
        if (self) self->Give_Double_Reward();
    });
}

void GameCompleteScreenController::Start() {
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("MissionComplete");
    GDM::CurrentGameData.currentLevelNumber += 1;
    // From the third level on an interstitial waits ready for the next button.
    if (GDM::CurrentGameData.currentLevelNumber >= 3)
        if (AdsManager* ads = AdsManager::Inst()) ads->RequestAndLoadInterstitialAd(false);
    GameManager* manager = GameManager::Inst();
    const int healthCoins = manager ? manager->Calculate_Coin_From_Remaining_Health() : 0;
    GDM::UpdateCoin(healthCoins);
    const int collected = manager ? manager->CollectedCoinInLevel : 0;
    if (coinText) coinText->text = std::to_string(collected + healthCoins);
    const int score = manager ? manager->Level_Complete_Score() : 0;
    if (scoreText) scoreText->text = std::to_string(score);
    GDM::CurrentGameData.score += score;
    EventLog::Record("score", {{"score", GDM::CurrentGameData.score}});
    // Doubling nothing would cost the player a video for no coins: it is not offered.
    if (Double_Amount() <= 0 && doubleRewardButton) doubleRewardButton->SetActive(false);
    Invoke(&GameCompleteScreenController::Show_Star_Particle, kStarDelay);
}

void GameCompleteScreenController::Show_Star_Particle() {
    if (starParticle) starParticle->SetActive(true);
}

void GameCompleteScreenController::Next_Button() {
    IAdsService::Current().ShowInterstitialAd(std::string(kInterstitialType), [] {
        if (GameManager* manager = GameManager::Inst()) manager->Start_Fresh_GamePlay();
        GameManager::HidePopUp();
    });
}

void GameCompleteScreenController::Home_Button() {
    IAdsService::Current().ShowInterstitialAd(std::string(kInterstitialType), [] {
        GameManager* manager = GameManager::Inst();
        if (!manager) return;
        manager->Leave_Level([] {
            if (GameManager* home = GameManager::Inst()) home->Show_Screen(GameManager::Screens::Home);
            GameManager::HidePopUp();
        });
    });
}

int GameCompleteScreenController::Double_Amount() const {
    const GameManager* manager = GameManager::Inst();
    return manager ? manager->CollectedCoinInLevel + manager->Calculate_Coin_From_Remaining_Health() : 0;
}

void GameCompleteScreenController::Double_Reward_Button() {
    if (_rewardDoubled || Double_Amount() <= 0) return;
    IAdsService::Current().RequestAndLoadRewardedAd(std::string(kDoubleRewardKey));
}

void GameCompleteScreenController::Give_Double_Reward() {
    // A second payout (two videos finishing) must not pay the level twice over.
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

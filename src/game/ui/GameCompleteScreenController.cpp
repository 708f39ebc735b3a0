#include "game/ui/GameCompleteScreenController.h"

#include <string>

#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/LevelEndWays.h"
#include "game/widgets/WireButton.h"

namespace game {

using GDM = GeneralDataManager;

void GameCompleteScreenController::Awake() {
    engine::Ref<GameCompleteScreenController> self = this;
    Wire_Button(nextButton.Get(), this, &GameCompleteScreenController::Next_Button);
    Wire_Button(homeButton.Get(), this, &GameCompleteScreenController::Home_Button);
    Wire_Button(doubleRewardButton, this, &GameCompleteScreenController::Double_Reward_Button);
    RewardReceivers::Register(std::string(kDoubleRewardKey), this, [self] {
        if (self) self->Give_Double_Reward();
    });
}

void GameCompleteScreenController::Start() {
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("MissionComplete");
    GameManager* manager = GameManager::Inst();
    const int healthCoins = manager ? manager->Calculate_Coin_From_Remaining_Health() : 0;
    const int score = manager ? manager->Level_Complete_Score() : 0;
    // The level won, its health coins and its score are saved in one write as the popup opens.
    PlayerProgress::CompleteLevel(healthCoins, score);
    // From the third level on an interstitial waits ready for the next button.
    if (PlayerProgress::Data().currentLevelNumber >= 3)
        if (AdsManager* ads = AdsManager::Inst()) ads->RequestAndLoadInterstitialAd(false);
    _levelCoins = (manager ? manager->CollectedCoinInLevel : 0) + healthCoins;
    Show_Level_Coins();
    if (scoreText) scoreText->text = std::to_string(score);
    EventLog::Record("score", {{"score", PlayerProgress::Data().score}});
    // Doubling nothing would cost the player a video for no coins: it is not offered.
    if (Double_Amount() <= 0 && doubleRewardButton) doubleRewardButton->SetActive(false);
    Invoke(&GameCompleteScreenController::Show_Star_Particle, kStarDelay);
}

void GameCompleteScreenController::Show_Star_Particle() {
    if (starParticle) starParticle->SetActive(true);
}

void GameCompleteScreenController::Next_Button() {
    Play_Level_After_Interstitial(kInterstitialType);
}

void GameCompleteScreenController::Home_Button() {
    Go_Home_After_Interstitial(kInterstitialType);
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
    const int amount = Double_Amount();
    Pay_Double_Reward(amount, doubleRewardButton);
    // The popup shows what the level paid, the doubled share with it.
    _levelCoins += amount;
    Show_Level_Coins();
}

void GameCompleteScreenController::Show_Level_Coins() {
    if (coinText) coinText->text = std::to_string(_levelCoins);
}

}  // namespace game

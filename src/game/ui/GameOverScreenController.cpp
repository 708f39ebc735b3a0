#include "game/ui/GameOverScreenController.h"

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

void GameOverScreenController::Awake() {
    engine::Ref<GameOverScreenController> self = this;
    Wire_Button(retryButton.Get(), this, &GameOverScreenController::Retry_Button_Click);
    Wire_Button(homeButton.Get(), this, &GameOverScreenController::Home_Button);
    Wire_Button(doubleRewardButton, this, &GameOverScreenController::Double_Reward_Button);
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
    PlayerProgress::AddScore(score);
    EventLog::Record("score", {{"score", PlayerProgress::Data().score}});
    // Doubling nothing would cost the player a video for no coins: it is not offered.
    if (Double_Amount() <= 0 && doubleRewardButton) doubleRewardButton->SetActive(false);
}

void GameOverScreenController::Retry_Button_Click() {
    Play_Level_After_Interstitial(kRetryInterstitialType);
}

void GameOverScreenController::Home_Button() {
    Go_Home_After_Interstitial(kHomeInterstitialType);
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
    const int amount = Double_Amount();
    Pay_Double_Reward(amount, doubleRewardButton);
    // The popup shows what the level paid, the doubled share with it.
    if (coinText) coinText->text = std::to_string(amount * 2);
}

}  // namespace game

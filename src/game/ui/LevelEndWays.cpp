/*
 * Carries out the choices on the level-end popups: both ways on wait for the interstitial's
 * callback before they change screens and hide the popup, while the coin payment happens at once.
 */
#include "game/ui/LevelEndWays.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"

namespace game {

void Play_Level_After_Interstitial(std::string_view interstitialType) {
    IAdsService::Current().ShowInterstitialAd(std::string(interstitialType), [] {
        if (GameManager* manager = GameManager::Inst()) manager->Start_Fresh_GamePlay();
        GameManager::HidePopUp();
    });
}

void Go_Home_After_Interstitial(std::string_view interstitialType) {
    IAdsService::Current().ShowInterstitialAd(std::string(interstitialType), [] {
        GameManager* manager = GameManager::Inst();
        if (!manager) return;
        // The home screen is shown from Leave_Level's own callback, so the popup stays up until
        // then.
        manager->Leave_Level([] {
            if (GameManager* home = GameManager::Inst()) home->Show_Screen(GameManager::Screens::Home);
            GameManager::HidePopUp();
        });
    });
}

// An amount of 50 adds 50 coins and shows "+50 Coins Added". Without a manager nothing is paid and
// the button stays.
void Pay_Double_Reward(int amount, const engine::Ref<engine::GameObject>& doubleRewardButton) {
    GameManager* manager = GameManager::Inst();
    if (!manager) return;
    PlayerProgress::AddCoins(amount);
    manager->MakeToast("+" + std::to_string(amount) + " Coins Added");
    if (doubleRewardButton) doubleRewardButton->SetActive(false);
}

}  // namespace game

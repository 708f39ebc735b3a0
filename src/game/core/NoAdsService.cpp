/*
 * Logs each interstitial or rewarded request as not shown, then lets the game go on: the
 * interstitial's continuation runs before the call returns, and a rewarded request ends in a
 * toast.
 */
#include "game/core/NoAdsService.h"

#include "game/core/EventLog.h"
#include "game/core/GameManager.h"

namespace game {

void NoAdsService::ShowInterstitialAd(const std::string& type, std::function<void()> callBack) {
    EventLog::Record("interstitial", {{"type", type}, {"shown", false}});
    if (callBack) callBack();
}

}  // namespace game

namespace game {

void NoAdsService::RequestAndLoadRewardedAd(const std::string& type) {
    EventLog::Record("rewarded_ad", {{"type", type}, {"shown", false}});
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast("Ad Not Available!");
}

}  // namespace game

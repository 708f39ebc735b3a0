#include "game/core/NoAdsService.h"

#include "game/core/EventLog.h"

namespace game {

void NoAdsService::ShowInterstitialAd(const std::string& type, std::function<void()> callBack) {
    EventLog::Record("interstitial", {{"type", type}, {"shown", false}});
    if (callBack) callBack();
}

}  // namespace game

#pragma once
// An ad service that shows nothing and remembers what was asked of it: interstitial types
// (their continuations run at once, as with no ad ready) and rewarded-video keys (paid only
// when a test says so, through the registered receivers).
#include <string>
#include <vector>

#include "game/core/IAdsService.h"
#include "game/core/RewardReceivers.h"

namespace game {

class RecordingAds final : public IAdsService {
  public:
    void RequestBannerAd() override {}
    void ShowInterstitialAd(const std::string& type, std::function<void()> callBack) override {
        interstitials.push_back(type);
        if (callBack) callBack();
    }
    void RequestAndLoadRewardedAd(const std::string& type) override { rewarded.push_back(type); }
    void RemoveAdsApply() override {}
    bool isBanner_Loded() const override { return false; }

    // The video of the last request was watched to the end.
    bool PayLast() { return !rewarded.empty() && RewardReceivers::Give(rewarded.back()); }

    std::vector<std::string> interstitials;
    std::vector<std::string> rewarded;
};

}  // namespace game

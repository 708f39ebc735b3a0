#pragma once
// The advertising service of a build without ad networks: nothing is shown and the game
// continues at once wherever it would wait for an ad.
#include "game/core/IAdsService.h"

namespace game {

class NoAdsService final : public IAdsService {
  public:
    void RequestBannerAd() override {}
    void ShowInterstitialAd(const std::string& type, std::function<void()> callBack) override;
    void RequestAndLoadRewardedAd(const std::string& type) override;
    void RemoveAdsApply() override {}
    bool isBanner_Loded() const override { return false; }
};

}  // namespace game

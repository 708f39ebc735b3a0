#pragma once
// A rewarded video of the local ad network: the reward is earned only when the test ad's
// countdown runs out; closing it earlier pays nothing.
#include "engine/platform/ads/LocalFullScreenAd.h"
#include "engine/platform/ads/RewardedAd.h"

namespace engine {

class LocalRewardedAd final : public RewardedAd {
  public:
    LocalRewardedAd(LocalAdNetwork& network, std::string unitId);

    void Load() override;
    bool isLoaded() const override { return ad_.isLoaded(); }
    void Show() override;
    const std::string& unitId() const override { return ad_.unitId(); }

  private:
    LocalAdNetwork& network_;
    LocalFullScreenAd ad_;
};

}  // namespace engine

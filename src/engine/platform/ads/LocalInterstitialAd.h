#pragma once
// An interstitial of the local ad network: the test ad can be closed once its short
// countdown has run.
#include "engine/platform/ads/InterstitialAd.h"
#include "engine/platform/ads/LocalFullScreenAd.h"

namespace engine {

class LocalInterstitialAd final : public InterstitialAd {
  public:
    LocalInterstitialAd(LocalAdNetwork& network, std::string unitId);

    void Load() override;
    bool isLoaded() const override { return ad_.isLoaded(); }
    void Show() override;
    const std::string& unitId() const override { return ad_.unitId(); }

  private:
    LocalFullScreenAd ad_;
};

}  // namespace engine

#pragma once
// What the game's flow asks of advertising: a banner after the launch screen, an interstitial
// before play (and at the other fixed moments), rewarded videos for the reward keys, taking ads down once
// they are paid away, and whether a banner is showing (the loading bar moves up over it). The ad manager
// installs itself as the current service; until one does, no ads are shown and every continuation runs at
// once.
#include <functional>
#include <string>

namespace game {

class IAdsService {
  public:
    virtual ~IAdsService() = default;

    virtual void RequestBannerAd() = 0;
    // Runs `callBack` (which may be empty) when the ad closes, or at once when none is shown.
    virtual void ShowInterstitialAd(const std::string& type, std::function<void()> callBack) = 0;
    // A rewarded video for the reward key `type`; when it pays out, the receiver registered for
    // that key (RewardReceivers) is called. Without a video nothing is paid.
    virtual void RequestAndLoadRewardedAd(const std::string& type) = 0;
    virtual void RemoveAdsApply() = 0;
    virtual bool isBanner_Loded() const = 0;

    // The installed service, or the no-ads one.
    static IAdsService& Current();
    // nullptr goes back to no ads. The service must stay alive while installed.
    static void Install(IAdsService* service);
};

}  // namespace game

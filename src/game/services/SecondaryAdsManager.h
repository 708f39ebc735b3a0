#pragma once
// The second ad network, the fallback for all three ad kinds: a banner when the primary one
// fails, an interstitial when one is due and the primary network has none, a rewarded video
// when the primary load fails. Not started at all once ads are paid away. Its two listener
// objects turn the network's interstitial and rewarded callbacks into the manager's reactions.
#include <memory>
#include <string>

#include "engine/core/SingletonComponent.h"
#include "engine/platform/ads/AdNetwork.h"

namespace game {

class SecondaryAdsManager final : public engine::SingletonComponent<SecondaryAdsManager> {
  public:
    // Receives the network's callbacks for the interstitial placement.
    class SecondaryInterstitialAd {
      public:
        SecondaryInterstitialAd(SecondaryAdsManager& manager, engine::AdNetwork& network,
                                const std::string& placement);
        void Load() { ad_->Load(); }
        void Show() { ad_->Show(); }

      private:
        std::unique_ptr<engine::InterstitialAd> ad_;
    };
    // Receives the network's callbacks for the rewarded placement.
    class SecondaryRewardVideoAd {
      public:
        SecondaryRewardVideoAd(SecondaryAdsManager& manager, engine::AdNetwork& network,
                               const std::string& placement);
        void Load() { ad_->Load(); }
        void Show() { ad_->Show(); }

      private:
        std::unique_ptr<engine::RewardedAd> ad_;
    };

    std::string androidAppID;
    std::string iosAppID;
    std::string androidBannerID;
    std::string androidInterstitialID;
    std::string androidRewardVideoID;
    std::string iosBannerID;
    std::string iosInterstitialID;
    std::string iosRewardVideoID;

    std::string appID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardVideoID;

    std::unique_ptr<SecondaryInterstitialAd> interstitialAd;
    std::unique_ptr<SecondaryRewardVideoAd> rewardVideoAd;

    static inline bool isSecondaryInterstitialLoded = false;
    static inline bool isSecondaryRewardVideoLoded = false;

    SecondaryAdsManager() = default;
    // A copy takes the configuration only; the network's objects belong to the original.
    SecondaryAdsManager(const SecondaryAdsManager& other);

    void Initilize_Secondary_Ads();
    void Load_Banner_Ad();
    void ShowBannerAd();
    void HideBannerAd();
    void Load_Interstitial_Ad();
    void Show_Interstitial_Ad();
    void Load_Reward_Ad();
    void Show_Reward_Ad();

    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& message);

  protected:
    void Awake() override;
    void Start() override;

  private:
    friend class SecondaryInterstitialAd;
    friend class SecondaryRewardVideoAd;

    void OnInterstitialLoaded();
    void OnInterstitialFailed();
    void OnInterstitialShowFailure();
    void OnInterstitialShowComplete();
    void OnRewardVideoLoaded();
    void OnRewardVideoFailedToLoad();
    void OnRewardVideoShowFailure();
    void OnRewardVideoShowComplete(bool completed);

    engine::AdNetwork* network_ = nullptr;
    std::unique_ptr<engine::BannerAd> banner_;
};

}  // namespace game

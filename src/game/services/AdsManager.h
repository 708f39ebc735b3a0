#pragma once
// The one ad service the game calls: banner, interstitials and rewarded videos from the
// primary network, with the second network (SecondaryAdsManager) standing in for each kind
// when the primary one has nothing. It also owns the splash interstitial's every-second-launch
// rule. Network callbacks touch screens only through short timed calls, so a result never
// lands in the middle of another component's work.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SingletonComponent.h"
#include "engine/platform/ads/AdNetwork.h"
#include "game/core/IAdsService.h"

namespace game {

class AdsManager final : public engine::SingletonComponent<AdsManager>, public IAdsService {
  public:
    static constexpr const char* kUnitIdsPath = "Content/AdUnits";
    static constexpr std::string_view kSplashCountKey = "SplashInterstitialShowCount";
    static constexpr float kSplashRequestDelay = 1.0f;
    static constexpr float kInterstitialLoadedDelay = 0.04f;
    static constexpr float kInterstitialClosedDelay = 0.04f;
    static constexpr float kRewardDelay = 0.08f;
    static constexpr float kRewardedFailureDelay = 0.2f;

    // Builds both ad managers with the ids of `unitIdsPath`, when the platform has a primary
    // network; without one no manager is made and the game runs without ads. Returns the
    // primary manager or null.
    static AdsManager* Build_Ad_Managers(std::string_view unitIdsPath);
    // The event log's line for a full-screen ad once its network has said whether it showed
    // ("interstitial" or "rewarded_ad"); `failure` is null when it opened.
    static void Record_Show(const char* event, const std::string& type, const std::string& network,
                            const engine::AdError* failure);

    bool useTestId = true;
    std::string androidBannerID;
    std::string androidRewardVideoID;
    std::string androidInterstitialID;
    std::string splashAndroidInterstitialID;
    std::string iosBannerID;
    std::string iosRewardVideoID;
    std::string iosInterstitialID;
    std::string splashIOSInterstitialID;

    std::string bannerID;
    std::string rewardVideoID;
    std::string interstitialID;
    std::string splashInterstitialID;

    std::unique_ptr<engine::BannerAd> bannerView;
    std::unique_ptr<engine::InterstitialAd> interstitialAd;
    std::unique_ptr<engine::RewardedAd> rewardedAd;

    std::string rewardType;
    std::string interstitialType;
    bool isRequestSended = false;
    std::function<void()> interstitialCallBack;
    bool isRewardRequestAlreadySended = false;

    AdsManager() = default;
    // A copy takes the configuration only; ads in flight belong to the original.
    AdsManager(const AdsManager& other);

    // IAdsService
    void RequestBannerAd() override;
    void ShowInterstitialAd(const std::string& type, std::function<void()> callBack) override;
    void RequestAndLoadRewardedAd(const std::string& type) override;
    void RemoveAdsApply() override;
    bool isBanner_Loded() const override { return bannerLoaded_; }

    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd(bool isSplash);
    static bool IsAdShow();

    bool isSplash_InterstitialShowTime();
    void Reset_SplashShowCount();
    void Interstitial_Close();
    void Give_Reward();

    void OnApplicationQuit() override;
    const engine::MethodTable* Methods() const override;

    // What ends the launch screen once the splash ad closes; it holds while `owner` lives and
    // a later call replaces it.
    void When_Splash_Closed(engine::Component* owner, std::function<void()> call);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend class SecondaryAdsManager;

    engine::Ref<engine::Component> splashClosedOwner_;
    std::function<void()> splashClosed_;

    void Show_Secondary_Banner();
    void Request_Splash_Interstitial();
    void Splash_Interstitial_Check();
    void Splash_Continuation();
    void Interstitial_OnAdClosed();
    void ShowRewardedAd();
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToLoad();
    void SetAdLoaderPanel(bool on) const;
    bool IsAdLoaderPanelOn() const;
    bool RewardedReady() const;

    engine::AdNetwork* network_ = nullptr;
    bool bannerLoaded_ = false;
    // Loads on their way; the ad moves into its field when it fills. A failed one stays until
    // the next request replaces it: it may not be dropped inside its own callback.
    std::unique_ptr<engine::InterstitialAd> loadingInterstitial_;
    std::unique_ptr<engine::RewardedAd> loadingRewarded_;
};

}  // namespace game

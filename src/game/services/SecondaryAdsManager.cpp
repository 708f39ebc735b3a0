/*
 * Runs the second ad network and reports back to the primary AdsManager, which the game's callers
 * wait on. Start picks the platform's ids, creates the two ad objects and initialises the network;
 * success then loads a banner, an interstitial and a rewarded video. From there the network's
 * events drive the class: listeners set in the ad objects' constructors call the On... methods,
 * which keep the two static loaded flags and pass closings and rewards to the primary manager. The
 * load methods ask AdsManager::IsAdShow again, so loading stops once ads are switched off.
 */
#include "game/services/SecondaryAdsManager.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

// May be null, so the callers here test it before use.
GameManager* Manager() {
    return GameManager::Inst();
}

// A missing manager or panel counts as off.
bool AdLoaderPanelOn() {
    GameManager* manager = Manager();
    return manager && manager->adLoaderPanel && manager->adLoaderPanel->activeSelf();
}

void AdLoaderPanelOff() {
    if (GameManager* manager = Manager())
        if (engine::GameObject* panel = manager->adLoaderPanel.Get()) panel->SetActive(false);
}

// The primary manager holds the kind of ad the game asked for; this network only shows it.
void Record_Show(const char* event, const engine::AdError* failure) {
    const AdsManager* primary = AdsManager::Inst();
    // The event name decides which of the primary's two type fields is recorded, so it has to
    // match "rewarded_ad" exactly; other names are recorded with the interstitial type. A null
    // failure stands for an ad that opened.
    const bool rewarded = std::string_view(event) == "rewarded_ad";
    const std::string type = primary ? (rewarded ? primary->rewardType : primary->interstitialType) : "";
    AdsManager::Record_Show(event, type, "Secondary", failure);
}

}  // namespace

SecondaryAdsManager::SecondaryInterstitialAd::SecondaryInterstitialAd(SecondaryAdsManager& manager,
                                                                      engine::AdNetwork& network,
                                                                      const std::string& placement)
    : ad_(network.CreateInterstitial(placement)) {
    // The callbacks hold a plain pointer to the manager. The manager owns this object through
    // interstitialAd, so the ad goes when its owner does.
    SecondaryAdsManager* owner = &manager;
    ad_->listener.onLoaded = [owner] { owner->OnInterstitialLoaded(); };
    ad_->listener.onFailedToLoad = [owner](const engine::AdError&) { owner->OnInterstitialFailed(); };
    // Opening is just recorded. The loaded flag changes when the ad closes or fails to show.
    ad_->listener.onOpened = [] { Record_Show("interstitial", nullptr); };
    ad_->listener.onFailedToShow = [owner](const engine::AdError& error) {
        Record_Show("interstitial", &error);
        owner->OnInterstitialShowFailure();
    };
    ad_->listener.onClosed = [owner] { owner->OnInterstitialShowComplete(); };
}

SecondaryAdsManager::SecondaryRewardVideoAd::SecondaryRewardVideoAd(SecondaryAdsManager& manager,
                                                                    engine::AdNetwork& network,
                                                                    const std::string& placement)
    : ad_(network.CreateRewarded(placement)) {
    SecondaryAdsManager* owner = &manager;
    ad_->listener.onLoaded = [owner] { owner->OnRewardVideoLoaded(); };
    ad_->listener.onFailedToLoad = [owner](const engine::AdError&) { owner->OnRewardVideoFailedToLoad(); };
    ad_->listener.onOpened = [] { Record_Show("rewarded_ad", nullptr); };
    ad_->listener.onFailedToShow = [owner](const engine::AdError& error) {
        Record_Show("rewarded_ad", &error);
        owner->OnRewardVideoShowFailure();
    };
    // Whether the video was watched to the end is known at closing, so the reward is decided there
    // and not at opening.
    ad_->listener.onClosed = [owner](bool watchedToEnd) { owner->OnRewardVideoShowComplete(watchedToEnd); };
}

// Written by hand because the unique_ptr members rule out a default copy. A new configuration
// field has to be added to this list, or copies will silently have it empty. The four ids without
// a platform in their name are left out, since Start fills them from the copied ones.
SecondaryAdsManager::SecondaryAdsManager(const SecondaryAdsManager& other)
    : SingletonComponent(other),
      androidAppID(other.androidAppID),
      iosAppID(other.iosAppID),
      androidBannerID(other.androidBannerID),
      androidInterstitialID(other.androidInterstitialID),
      androidRewardVideoID(other.androidRewardVideoID),
      iosBannerID(other.iosBannerID),
      iosInterstitialID(other.iosInterstitialID),
      iosRewardVideoID(other.iosRewardVideoID) {}

// The flags are static and outlive the instance, so without the reset a new manager would start
// with the values of the previous one.
void SecondaryAdsManager::Awake() {
    SingletonComponent::Awake();
    // A new scene's network holds nothing yet.
    isSecondaryInterstitialLoded = false;
    isSecondaryRewardVideoLoded = false;
    network_ = engine::AdNetwork::Get(engine::AdNetworkRole::Secondary);
}

void SecondaryAdsManager::Start() {
    // Returning here leaves both ad objects null, and the interstitial and rewarded methods then
    // do nothing.
    if (!AdsManager::IsAdShow()) return;
    // A platform other than the iPhone, the desktop included, gets the Android ids.
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    appID = ios ? iosAppID : androidAppID;
    bannerID = ios ? iosBannerID : androidBannerID;
    interstitialID = ios ? iosInterstitialID : androidInterstitialID;
    rewardVideoID = ios ? iosRewardVideoID : androidRewardVideoID;
    Initilize_Secondary_Ads();
}

void SecondaryAdsManager::Initilize_Secondary_Ads() {
    if (!network_) return;
    AdsManager* primary = AdsManager::Inst();
    // With no primary manager to ask, test mode is on, so real ads are not requested by accident.
    const bool testMode = primary ? primary->useTestId : true;
    // The ad objects come before Initialize, because its callback loads them. Were they still null
    // at that moment, the two load methods would return without a word and nothing would be
    // loaded.
    interstitialAd = std::make_unique<SecondaryInterstitialAd>(*this, *network_, interstitialID);
    rewardVideoAd = std::make_unique<SecondaryRewardVideoAd>(*this, *network_, rewardVideoID);
    network_->Initialize({appID, testMode}, [this](const engine::AdInitializationStatus& status) {
        if (status.succeeded)
            OnInitializationComplete();
        else
            OnInitializationFailed(status.message);
    });
}

void SecondaryAdsManager::OnInitializationComplete() {
    Load_Banner_Ad();
    Load_Interstitial_Ad();
    Load_Reward_Ad();
}

// A failure is logged and starts no loading; the game goes on without this network's ads.
void SecondaryAdsManager::OnInitializationFailed(const std::string& message) {
    engine::Log::Error("second ad network failed to initialise: ", message);
}

// --- Banner ---------------------------------------------------------------------------------

void SecondaryAdsManager::Load_Banner_Ad() {
    if (!AdsManager::IsAdShow() || !network_) return;
    // The banner object is created once and used again for later loads.
    if (!banner_) banner_ = network_->CreateBanner(bannerID, engine::BannerPosition::Bottom);
    banner_->Load();
}

void SecondaryAdsManager::ShowBannerAd() {
    if (!banner_ || !banner_->isLoaded()) {
        // Shown at the next fallback, not when this load finishes.
        Load_Banner_Ad();
        return;
    }
    // The primary's own banner view is dropped before this one shows, so that the two do not share
    // the screen. Its loaded flag is set because a banner is now up, even though it comes from
    // this network.
    if (AdsManager* primary = AdsManager::Inst()) {
        primary->bannerLoaded_ = true;
        primary->bannerView.reset();
    }
    banner_->Show();
}

// Hiding keeps the banner object, so a later ShowBannerAd can show it again without a new load if
// it is still loaded.
void SecondaryAdsManager::HideBannerAd() {
    if (banner_) banner_->Hide();
}

// --- Interstitial ---------------------------------------------------------------------------

void SecondaryAdsManager::Load_Interstitial_Ad() {
    if (!AdsManager::IsAdShow() || !interstitialAd) return;
    interstitialAd->Load();
}

void SecondaryAdsManager::Show_Interstitial_Ad() {
    if (!interstitialAd) return;
    // Show is called without looking at the flag; an ad that cannot be shown is reported through
    // onFailedToShow. The flag is read afterwards, so a failure reported during the call also
    // leads to a new load for the next time.
    interstitialAd->Show();
    if (!isSecondaryInterstitialLoded) Load_Interstitial_Ad();
}

void SecondaryAdsManager::OnInterstitialLoaded() {
    isSecondaryInterstitialLoded = true;
}

void SecondaryAdsManager::OnInterstitialFailed() {
    isSecondaryInterstitialLoded = false;
}

void SecondaryAdsManager::OnInterstitialShowFailure() {
    isSecondaryInterstitialLoded = false;
    // The caller waits for this ad's end; an ad that never opened ends now.
    if (AdsManager* primary = AdsManager::Inst()) primary->Interstitial_Close();
}

void SecondaryAdsManager::OnInterstitialShowComplete() {
    // The end is reported to the primary manager, so the waiting caller goes on in the same way
    // whichever network showed the ad.
    if (AdsManager* primary = AdsManager::Inst()) primary->Interstitial_Close();
    Load_Interstitial_Ad();
    isSecondaryInterstitialLoded = false;
}

// --- Rewarded -------------------------------------------------------------------------------

void SecondaryAdsManager::Load_Reward_Ad() {
    if (!AdsManager::IsAdShow() || !rewardVideoAd) return;
    rewardVideoAd->Load();
}

void SecondaryAdsManager::Show_Reward_Ad() {
    // The loaded flag is not tested here either; a video that cannot be shown ends in
    // OnRewardVideoShowFailure.
    if (rewardVideoAd) rewardVideoAd->Show();
}

void SecondaryAdsManager::OnRewardVideoLoaded() {
    isSecondaryRewardVideoLoded = true;
}

// A failed load clears the flag and nothing more: no message to the player and no new attempt from
// here.
void SecondaryAdsManager::OnRewardVideoFailedToLoad() {
    isSecondaryRewardVideoLoded = false;
}

void SecondaryAdsManager::OnRewardVideoShowFailure() {
    isSecondaryRewardVideoLoded = false;
    // The toast is for a player still waiting behind the loading panel. The test has to come
    // before the panel is switched off, or the message would not appear.
    if (AdLoaderPanelOn())
        if (GameManager* manager = Manager()) manager->MakeToast("Ad Not Available!");
    AdLoaderPanelOff();
}

void SecondaryAdsManager::OnRewardVideoShowComplete(bool completed) {
    isSecondaryRewardVideoLoded = false;
    // A skipped video pays nothing and leaves the panel to its own time-out.
    if (!completed) return;
    AdLoaderPanelOff();
    // The primary manager pays the reward, as it holds the type the game asked for. The video is
    // used up by now, so the next one is requested right after.
    if (AdsManager* primary = AdsManager::Inst()) primary->Give_Reward();
    Load_Reward_Ad();
}

}  // namespace game

/*
 * Runs the game's banner, interstitial and rewarded ads on one network and turns to a second when
 * the first has nothing. A full-screen ad is created in a loading field, moves to its ready field
 * when it fills, and is then shown with listeners that log the outcome and continue the game. The
 * caller's continuation waits in interstitialCallBack until the ad closes or fails to show, while
 * rewardType waits for a video to be earned. Each of the two request flags is raised by a request
 * and lowered by a show, a close or a failure. Awake has to run before any request, because it
 * picks the network and the working unit ids.
 */
#include "game/services/AdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/RewardReceivers.h"
#include "game/services/SecondaryAdsManager.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

// The text is dropped when there is no GameManager, so callers need no check of their own.
void Toast(const std::string& text) {
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(text);
}

// Takes a pointer to the GameManager member, so one function serves both the click blocker and the
// ad loader panel. A missing manager or panel makes it a no-op.
void SetPanel(engine::Ref<engine::GameObject> GameManager::*panel, bool on) {
    if (GameManager* manager = GameManager::Inst())
        if (engine::GameObject* object = (manager->*panel).Get()) object->SetActive(on);
}

// Missing members keep what the manager already has.
void ReadIds(const nlohmann::json& section,
             std::initializer_list<std::pair<const char*, std::string*>> fields) {
    // The contains test has to come first, since reading an absent key of a const object is
    // undefined. A value that is not a string counts as missing, and a section that is no object
    // yields nothing.
    for (const auto& [name, field] : fields)
        if (section.contains(name) && section[name].is_string()) *field = section[name].get<std::string>();
}

}  // namespace

// The working ids such as bannerID are not copied either; Awake derives them from the
// configuration fields copied here.
AdsManager::AdsManager(const AdsManager& other)
    : SingletonComponent(other),
      IAdsService(other),
      useTestId(other.useTestId),
      androidBannerID(other.androidBannerID),
      androidRewardVideoID(other.androidRewardVideoID),
      androidInterstitialID(other.androidInterstitialID),
      splashAndroidInterstitialID(other.splashAndroidInterstitialID),
      iosBannerID(other.iosBannerID),
      iosRewardVideoID(other.iosRewardVideoID),
      iosInterstitialID(other.iosInterstitialID),
      splashIOSInterstitialID(other.splashIOSInterstitialID) {}

// A missing or malformed id file is only logged: both managers are still built and keep their
// default ids. Only the lack of a primary network stops the build, before anything is read or
// created.
AdsManager* AdsManager::Build_Ad_Managers(std::string_view unitIdsPath) {
    if (!engine::AdNetwork::Get(engine::AdNetworkRole::Primary)) return nullptr;
    nlohmann::json ids = nlohmann::json::object();
    if (const auto text = engine::Resources::LoadText(unitIdsPath)) {
        try {
            ids = nlohmann::json::parse(text->text);
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("ad unit ids ", unitIdsPath, " are malformed: ", e.what());
        }
    } else {
        engine::Log::Error("ad unit ids not found: ", unitIdsPath);
    }
    // Valid JSON such as a list parses without an error, so it is replaced here and treated like
    // an empty file.
    if (!ids.is_object()) ids = nlohmann::json::object();
    // A named object, because the two references below may bind to it and are used until the end
    // of the function.
    const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json& primary = ids.contains("AdsManager") ? ids["AdsManager"] : none;
    const nlohmann::json& secondary = ids.contains("SecondaryAdsManager") ? ids["SecondaryAdsManager"] : none;

    // Built switched off, so both wake with their ids in place.
    engine::GameObject* object = engine::GameObject::Create("AdsManager");
    object->SetActive(false);
    auto* ads = object->AddComponent<AdsManager>();
    // Without a boolean here useTestId keeps its default of true, and Awake then replaces the
    // Android ids with the network's test units.
    if (ids.contains("useTestId") && ids["useTestId"].is_boolean())
        ads->useTestId = ids["useTestId"].get<bool>();
    ReadIds(primary, {{"androidBannerID", &ads->androidBannerID},
                      {"androidRewardVideoID", &ads->androidRewardVideoID},
                      {"androidInterstitialID", &ads->androidInterstitialID},
                      {"splashAndroidInterstitialID", &ads->splashAndroidInterstitialID},
                      {"iosBannerID", &ads->iosBannerID},
                      {"iosRewardVideoID", &ads->iosRewardVideoID},
                      {"iosInterstitialID", &ads->iosInterstitialID},
                      {"splashIOSInterstitialID", &ads->splashIOSInterstitialID}});

    engine::GameObject* secondObject = engine::GameObject::Create("SecondaryAdsManager");
    secondObject->SetActive(false);
    auto* second = secondObject->AddComponent<SecondaryAdsManager>();
    ReadIds(secondary, {{"androidAppID", &second->androidAppID},
                        {"iosAppID", &second->iosAppID},
                        {"androidBannerID", &second->androidBannerID},
                        {"androidInterstitialID", &second->androidInterstitialID},
                        {"androidRewardVideoID", &second->androidRewardVideoID},
                        {"iosBannerID", &second->iosBannerID},
                        {"iosInterstitialID", &second->iosInterstitialID},
                        {"iosRewardVideoID", &second->iosRewardVideoID}});
    object->SetActive(true);
    secondObject->SetActive(true);
    return ads;
}

const engine::MethodTable* AdsManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable()
                                                 .Add("Interstitial_Close", &AdsManager::Interstitial_Close)
                                                 .Add("Give_Reward", &AdsManager::Give_Reward);
    return &table;
}

// The order matters: test ids must overwrite the configured ones before the working ids are taken
// from them, and the service is installed only once those ids are set.
void AdsManager::Awake() {
    SingletonComponent::Awake();
    gameObject()->MarkKeepAlive();
    engine::Application::SetTargetFrameRate(1000);
    engine::Input::SetMultiTouchEnabled(false);
    network_ = engine::AdNetwork::Get(engine::AdNetworkRole::Primary);
    if (useTestId && network_) {
        androidBannerID = network_->TestUnitId(engine::AdKind::Banner);
        androidRewardVideoID = network_->TestUnitId(engine::AdKind::Rewarded);
        androidInterstitialID = network_->TestUnitId(engine::AdKind::Interstitial);
        splashAndroidInterstitialID = network_->TestUnitId(engine::AdKind::Interstitial);
    }
    // The Android units serve every platform.
    bannerID = androidBannerID;
    interstitialID = androidInterstitialID;
    rewardVideoID = androidRewardVideoID;
    splashInterstitialID = splashAndroidInterstitialID;
    IAdsService::Install(this);
    // The initialization result is ignored and no request waits for it; the first one is sent by
    // the timer in Start.
    if (network_) network_->Initialize({"", useTestId}, [](const engine::AdInitializationStatus&) {});
}

void AdsManager::Start() {
    Invoke(&AdsManager::Request_Splash_Interstitial, kSplashRequestDelay);
}

void AdsManager::OnDestroy() {
    // Clears the service only if it is still this object, so a manager that has since been
    // installed in its place stays in use.
    if (&IAdsService::Current() == this) IAdsService::Install(nullptr);
}

void AdsManager::OnApplicationQuit() {
    // RemoveAdsApply leaves rewarded videos alone, so quitting has to drop both the ready one and
    // the one still loading.
    rewardedAd.reset();
    loadingRewarded_.reset();
    RemoveAdsApply();
}

// Gates banners and interstitials only. Rewarded requests never ask it, so players who paid to
// remove ads can still earn rewards.
bool AdsManager::IsAdShow() {
    return !GDM::purchaseAdsRemove();
}

// --- Banner ---------------------------------------------------------------------------------

void AdsManager::RequestBannerAd() {
    if (!IsAdShow() || !network_) return;
    bannerLoaded_ = false;
    // Released before the next one is created; a plain assignment would build the new banner while
    // the old one still existed.
    bannerView.reset();
    bannerView = network_->CreateBanner(bannerID, engine::BannerPosition::Bottom);
    // The listeners are attached before Load, so even a result delivered during that call finds
    // them.
    bannerView->listener.onLoaded = [this] {
        bannerLoaded_ = true;
        engine::Log::Info("Banner view loaded an ad with response : ", network_->name(), " ", bannerID);
    };
    bannerView->listener.onFailedToLoad = [this](const engine::AdError& error) {
        engine::Log::Warning("Banner view failed to load an ad with error : ", error.message);
        // The stand-in drops this banner, which must not happen inside the banner's own callback.
        Invoke(&AdsManager::Show_Secondary_Banner, 0.0f);
    };
    bannerView->Load();
    // Show does not wait for the load; bannerLoaded_ is what tells whether the banner has been
    // filled.
    bannerView->Show();
}

void AdsManager::Show_Secondary_Banner() {
    if (SecondaryAdsManager* secondary = SecondaryAdsManager::Inst()) secondary->ShowBannerAd();
}

// Takes down the banners of both networks, since either may be the one on screen.
void AdsManager::DestroyBannerAd() {
    bannerLoaded_ = false;
    if (SecondaryAdsManager* secondary = SecondaryAdsManager::Inst()) secondary->HideBannerAd();
    bannerView.reset();
}

// --- Interstitial ---------------------------------------------------------------------------

void AdsManager::Request_Splash_Interstitial() {
    RequestAndLoadInterstitialAd(true);
}

void AdsManager::RequestAndLoadInterstitialAd(bool isSplash) {
    if ((interstitialAd && interstitialAd->isLoaded()) || !IsAdShow()) return;
    // Raised before the network test because ShowInterstitialAd uses the second network only while
    // this flag is up, and the check just below can lead there.
    isRequestSended = true;
    if (!network_) {
        Splash_Interstitial_Check();
        return;
    }
    // Assigning here also drops an earlier load that failed or is still under way.
    loadingInterstitial_ = network_->CreateInterstitial(isSplash ? splashInterstitialID : interstitialID);
    engine::InterstitialAd* loading = loadingInterstitial_.get();
    // Moving the pointer does not move the ad itself, so its listener stays valid while this
    // callback runs. The close handler is set once here and serves whichever show comes later.
    loading->listener.onLoaded = [this] {
        interstitialAd = std::move(loadingInterstitial_);
        interstitialAd->listener.onClosed = [this] { Interstitial_OnAdClosed(); };
        // Scheduled for every load, splash or not; Splash_Interstitial_Check does the sorting.
        Invoke(&AdsManager::Splash_Interstitial_Check, kInterstitialLoadedDelay);
    };
    loading->listener.onFailedToLoad = [this](const engine::AdError& error) {
        engine::Log::Info("interstitial failed to load: ", error.message);
        // A failed load still takes the splash turn, which lets the second network fill it or the
        // launch go on without an ad.
        Splash_Interstitial_Check();
    };
    loading->Load();
}

void AdsManager::Splash_Interstitial_Check() {
    // Only while the launch screen is up: a load that completes later leaves the counter alone.
    if (GDM::ActiveScreen != GDM::Screens::Launch || !isSplash_InterstitialShowTime()) return;
    ShowInterstitialAd("Splash", [this] { Splash_Continuation(); });
}

// Reading the counter also moves it on. The first launch finds no value, takes 1, stores 2 and
// answers false; the next reads 2 and answers true. Splash_Continuation then puts it back to 1, so
// the launch after that is quiet again. Call it once per decision, as a second call in the same
// launch would answer true.
bool AdsManager::isSplash_InterstitialShowTime() {
    const int count = GameStore::GetInt(kSplashCountKey, 1);
    GameStore::SetInt(kSplashCountKey, 2);
    return count == 2;
}

void AdsManager::Reset_SplashShowCount() {
    GameStore::SetInt(kSplashCountKey, 1);
}

// Also reached when no ad could be shown, because ShowInterstitialAd then runs its callback at
// once. The turn is therefore used up either way.
void AdsManager::Splash_Continuation() {
    Reset_SplashShowCount();
    // The owner is tested first because the stored call may use it, and it may have been destroyed
    // while the ad was up.
    if (splashClosedOwner_ && splashClosed_) splashClosed_();
}

void AdsManager::When_Splash_Closed(engine::Component* owner, std::function<void()> call) {
    splashClosedOwner_ = owner;
    splashClosed_ = std::move(call);
}

// Tries the ready primary ad, then the second network, then gives up. The first two keep the
// callback for Interstitial_Close; the last runs it before returning, so callers must be ready for
// an immediate call.
void AdsManager::ShowInterstitialAd(const std::string& type, std::function<void()> callBack) {
    interstitialType = type;
    if (interstitialAd && interstitialAd->isLoaded()) {
        interstitialCallBack = std::move(callBack);
        // One request pays for one show: the second network is not used again until another
        // request raises the flag.
        isRequestSended = false;
        // What happened is logged when the network says so: a show can still fail, and one
        // that fails would otherwise keep the caller waiting for a close that never comes.
        const std::string network = network_->name();
        // Set at show time because the log needs this show's type. Both strings are captured as
        // copies, since the locals are gone when the network answers.
        interstitialAd->listener.onOpened = [type, network] {
            Record_Show("interstitial", type, network, nullptr);
        };
        interstitialAd->listener.onFailedToShow = [this, type, network](const engine::AdError& error) {
            Record_Show("interstitial", type, network, &error);
            engine::Log::Warning("interstitial failed to show: ", error.message);
            // Called directly, without the delay used after a close, because no ad covered the
            // screen.
            Interstitial_Close();
        };
        interstitialAd->Show();
        return;
    }
    SecondaryAdsManager* secondary = SecondaryAdsManager::Inst();
    // Paid-away ads keep the second network out too, even if it still holds an ad.
    const bool adsShown = IsAdShow();
    // The loaded flag is read again just below, so an ad that fills later serves a later call and
    // not this one.
    if (secondary && adsShown && !SecondaryAdsManager::isSecondaryInterstitialLoded)
        secondary->Load_Interstitial_Ad();
    if (secondary && adsShown && SecondaryAdsManager::isSecondaryInterstitialLoded && isRequestSended) {
        interstitialCallBack = std::move(callBack);
        isRequestSended = false;
        secondary->Show_Interstitial_Ad();
        return;
    }
    // Nothing to show: the miss is logged and the caller goes on at once.
    EventLog::Record("interstitial", {{"type", type}, {"shown", false}});
    if (callBack) callBack();
}

// Blocks clicks for the 0.04 seconds until Interstitial_Close, so a tap meant for the ad does not
// land on the game.
void AdsManager::Interstitial_OnAdClosed() {
    SetPanel(&GameManager::noClickPanel, true);
    Invoke(&AdsManager::Interstitial_Close, kInterstitialClosedDelay);
}

void AdsManager::Interstitial_Close() {
    SetPanel(&GameManager::noClickPanel, false);
    // Taken out first: each ad runs its continuation once, and it may ask for the next ad.
    std::function<void()> callBack = std::move(interstitialCallBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // callback can store a new one.
    interstitialCallBack = nullptr;
    if (callBack) callBack();
}

// --- Rewarded -------------------------------------------------------------------------------

bool AdsManager::RewardedReady() const {
    return rewardedAd && rewardedAd->isLoaded();
}

// Doubles as the sign that the player is still waiting: load results consult it before showing a
// video or reporting a failure.
bool AdsManager::IsAdLoaderPanelOn() const {
    GameManager* manager = GameManager::Inst();
    return manager && manager->adLoaderPanel && manager->adLoaderPanel->activeSelf();
}

void AdsManager::SetAdLoaderPanel(bool on) const {
    SetPanel(&GameManager::adLoaderPanel, on);
}

void AdsManager::RequestAndLoadRewardedAd(const std::string& type) {
    // Stored before anything else because the log and the payout read it later. A call made while
    // a video is loading replaces the type, and that video then pays the newer one.
    rewardType = type;
    // Being offline matters only when a video must be fetched; one already loaded is still played.
    if (!GameManager::Is_Internet_Available() && !RewardedReady()) {
        Toast("Check Network Connection!");
        return;
    }
    // Has to be up before the load starts, since onLoaded plays the video only while the panel is
    // on.
    SetAdLoaderPanel(true);
    if (RewardedReady()) {
        ShowRewardedAd();
        return;
    }
    // A load is already under way. The panel is on again, so that load shows its video when it
    // arrives.
    if (isRewardRequestAlreadySended) return;
    isRewardRequestAlreadySended = true;
    if (!network_) {
        Invoke(&AdsManager::HandleRewardedAdFailedToLoad, kRewardedFailureDelay);
        return;
    }
    loadingRewarded_ = network_->CreateRewarded(rewardVideoID);
    engine::RewardedAd* loading = loadingRewarded_.get();
    loading->listener.onLoaded = [this] {
        rewardedAd = std::move(loadingRewarded_);
        rewardedAd->listener.onClosed = [this](bool) { HandleRewardedAdClosed(); };
        // If the panel has gone by now, the video is kept and the next request plays it at once.
        if (IsAdLoaderPanelOn()) ShowRewardedAd();
    };
    loading->listener.onFailedToLoad = [this](const engine::AdError& error) {
        engine::Log::Info("Rewarded ad failed to load with error: ", error.message);
        // The 0.2 second wait also takes the handling out of the ad's own callback.
        Invoke(&AdsManager::HandleRewardedAdFailedToLoad, kRewardedFailureDelay);
    };
    loading->Load();
}

void AdsManager::ShowRewardedAd() {
    if (!RewardedReady()) {
        engine::Log::Info("Rewarded ad is not ready yet.");
        return;
    }
    // The payout hangs on this event alone, not on the close, so a video left early without
    // earning pays nothing.
    rewardedAd->listener.onUserEarnedReward = [this](const engine::AdReward&) {
        Invoke(&AdsManager::Give_Reward, kRewardDelay);
    };
    // A video that cannot play is a failed request: the second network may still have one, and
    // the request flag must not stay up (it would block every later video).
    const std::string type = rewardType;
    const std::string network = network_->name();
    rewardedAd->listener.onOpened = [type, network] { Record_Show("rewarded_ad", type, network, nullptr); };
    rewardedAd->listener.onFailedToShow = [this, type, network](const engine::AdError& error) {
        Record_Show("rewarded_ad", type, network, &error);
        engine::Log::Warning("rewarded ad failed to show: ", error.message);
        HandleRewardedAdFailedToLoad();
    };
    rewardedAd->Show();
}

void AdsManager::HandleRewardedAdClosed() {
    isRewardRequestAlreadySended = false;
    SetAdLoaderPanel(false);
}

// With the panel already gone nobody is waiting, so the failure passes without a toast or a
// second-network video.
void AdsManager::HandleRewardedAdFailedToLoad() {
    isRewardRequestAlreadySended = false;
    if (IsAdLoaderPanelOn()) {
        SecondaryAdsManager* secondary = SecondaryAdsManager::Inst();
        if (secondary && SecondaryAdsManager::isSecondaryRewardVideoLoded) {
            secondary->Show_Reward_Ad();
            // Returns with the loader panel still on, as the second network has taken over the
            // request.
            return;
        }
        // This load is for a later request; the current one is still reported as unavailable.
        if (secondary) secondary->Load_Reward_Ad();
        EventLog::Record("rewarded_ad", {{"type", rewardType}, {"shown", false}});
        Toast("Ad Not Available!");
    }
    SetAdLoaderPanel(false);
}

void AdsManager::Record_Show(const char* event, const std::string& type, const std::string& network,
                             const engine::AdError* failure) {
    // An ordered object keeps the keys as written: type, shown, network and, after a failure,
    // error.
    nlohmann::ordered_json details{{"type", type}, {"shown", failure == nullptr}, {"network", network}};
    if (failure) details["error"] = failure->message;
    EventLog::Record(event, details);
}

// The outcome is logged even when no receiver pays, with paid set to false.
void AdsManager::Give_Reward() {
    const bool paid = RewardReceivers::Give(rewardType);
    EventLog::Record("reward", {{"type", rewardType}, {"paid", paid}});
}

// --- Removal --------------------------------------------------------------------------------

void AdsManager::RemoveAdsApply() {
    DestroyBannerAd();
    // Ready and loading interstitials both go, so a load still on its way cannot bring one back.
    interstitialAd.reset();
    loadingInterstitial_.reset();
    if (SecondaryAdsManager* secondary = SecondaryAdsManager::Inst()) secondary->HideBannerAd();
}

}  // namespace game

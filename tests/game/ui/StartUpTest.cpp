/*
 * Checks the timing of the launch screen up to Home, and of the loading overlay used after it.
 * RunLaunch holds the checks shared by both slider lengths. Each test installs its own
 * RecordingAds before building the scene and removes it last, because the installed pointer would
 * otherwise outlive the local object. The number of banner requests shows how often the launch
 * reached its end.
 */
#include "../core/GameSceneFixture.h"
#include "game/core/GameManager.h"
#include "game/ui/LaunchScreen.h"
#include "game/ui/LoadingScreen.h"

namespace game {
namespace {

using GDM = GeneralDataManager;
using Screens = GDM::Screens;

class RecordingAds final : public IAdsService {
  public:
    void RequestBannerAd() override { ++banners; }
    void ShowInterstitialAd(const std::string&, std::function<void()> callBack) override {
        // Calls back at once, as if the ad had been closed, so a flow waiting for it goes on.
        if (callBack) callBack();
    }
    void RequestAndLoadRewardedAd(const std::string&) override {}
    void RemoveAdsApply() override {}
    bool isBanner_Loded() const override { return bannerShowing; }
    int banners = 0;
    bool bannerShowing = false;
};

class StartUpTest : public GameSceneFixture {
  protected:
    void RunLaunch(float slider);
};

// The slider runs `slider` seconds, the fade 0.4 more; then the banner, Home and the daily check.
void StartUpTest::RunLaunch(float slider) {
    RecordingAds ads;
    IAdsService::Install(&ads);
    Build();
    runner.Frames(1);
    EXPECT_EQ(GDM::ActiveScreen, Screens::Launch);
    auto* launch = engine::FindObjectOfType<LaunchScreen>();
    ASSERT_NE(launch, nullptr);
    // With a seven-second slider this stops at 6.9 seconds, where the value should be near 98.6.
    // The next step reaches 7.35, still inside the fade, and the last 7.45, just past its end at
    // 7.4.
    Seconds(slider - 0.1f);
    EXPECT_NEAR(launch->launchSlider->value(), 100.0f * (slider - 0.1f) / slider, 2.0f);
    Seconds(0.1f + LaunchScreen::kFadeSeconds - 0.05f);
    EXPECT_EQ(GDM::ActiveScreen, Screens::Launch);
    EXPECT_EQ(ads.banners, 0);
    Seconds(0.1f);
    EXPECT_EQ(GDM::ActiveScreen, Screens::Home);
    EXPECT_FALSE(launch->gameObject()->activeSelf());
    EXPECT_EQ(ads.banners, 1);
    EXPECT_TRUE(store->HasKey("DailyRewardOpenDate"));
    IAdsService::Install(nullptr);
}

TEST_F(StartUpTest, LaunchRunsSevenSecondsWithAds) {
    RunLaunch(LaunchScreen::kSliderSeconds);
}

TEST_F(StartUpTest, LaunchRunsFiveSecondsOnceAdsArePaidAway) {
    // Stored before RunLaunch builds the scene, so the launch finds it from the start. One banner
    // request is still expected.
    store->SetString("PaidAdsRemove", "True");
    RunLaunch(LaunchScreen::kSliderSecondsWithoutAds);
}

TEST_F(StartUpTest, LoadNextScreenTwiceShowsHomeOnce) {
    RecordingAds ads;
    IAdsService::Install(&ads);
    Build();
    runner.Frames(2);
    auto* launch = engine::FindObjectOfType<LaunchScreen>();
    launch->LoadNextScreen();
    runner.Frames(3);
    launch->LoadNextScreen();
    Seconds(1.0f);
    EXPECT_EQ(GDM::ActiveScreen, Screens::Home);
    // Each call asks for a banner, even though Home is the result of both.
    EXPECT_EQ(ads.banners, 2);
    // The slider was cut short: its own end does not come again.
    Seconds(7.0f);
    EXPECT_EQ(ads.banners, 2);
    IAdsService::Install(nullptr);
}

TEST_F(StartUpTest, LoadingOverlayFillsFadesAndSwitchesOffAndRestartsWhenSwitchedOnAgain) {
    RecordingAds ads;
    // Puts the bar at its position over the banner when the overlay switches on.
    ads.bannerShowing = true;
    IAdsService::Install(&ads);
    Build();
    Seconds(8.0f);
    engine::GameObject* overlay = GameManager::Inst()->loadingScreen.Get();
    auto* loading = overlay->GetComponent<LoadingScreen>();
    overlay->SetActive(true);
    EXPECT_EQ(loading->sliderRect->anchoredPosition, LoadingScreen::kBarPositionOverBanner);
    Seconds(0.5f);
    EXPECT_NEAR(loading->sliderImg->fillAmount, 0.5f, 0.05f);
    overlay->SetActive(false);
    EXPECT_EQ(loading->sliderImg->fillAmount, 0.0f);
    overlay->SetActive(true);
    // Past the one-second fill and into the fade. Had the first half second counted, 1.7 seconds
    // would have passed and the overlay would already be off.
    Seconds(1.2f);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_LT(loading->loadingObjCanvasGroup->alpha, 1.0f);
    Seconds(0.4f);
    EXPECT_FALSE(overlay->activeSelf());
    IAdsService::Install(nullptr);
}

}  // namespace
}  // namespace game

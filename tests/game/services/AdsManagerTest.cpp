#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/RewardReceivers.h"
#include "game/services/AdLoaderPanel.h"
#include "game/services/AdsManager.h"
#include "game/ui/ToastController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;
using engine::AdNetworkRole;
using engine::LocalAdSettings;

// Every request answers after 0.3 s; full-screen ads end by themselves as `finish` says.
LocalAdSettings Fixed(float fillRate,
                      LocalAdSettings::AutoFinish finish = LocalAdSettings::AutoFinish::Complete,
                      float latency = 0.3f) {
    LocalAdSettings settings;
    settings.fillRate = fillRate;
    settings.minLatencySeconds = settings.maxLatencySeconds = latency;
    settings.autoFinish = finish;
    return settings;
}

class AdsManagerTest : public GameSceneFixture {
  protected:
    ~AdsManagerTest() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The real scene on two simulated networks, run to the home screen.
    void ToHome(LocalAdSettings first, LocalAdSettings second) {
        auto& ads = scene.GetOrAddSystem<engine::AdSimulation>(scene);
        primary = &ads.Install(AdNetworkRole::Primary, "Primary", first);
        secondary = &ads.Install(AdNetworkRole::Secondary, "Secondary", second);
        Build();
        Seconds(8.0f);
        ASSERT_EQ(GDM::ActiveScreen, GDM::Screens::Home);
        manager = AdsManager::Inst();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(&IAdsService::Current(), manager);
        panel = GameManager::Inst()->adLoaderPanel.Get();
        receiver = engine::GameObject::Create("Receiver")->AddComponent<engine::RectTransform>();
        RewardReceivers::Register("TestReward", receiver, [this] { ++paid; });
    }
    std::string Toast() const {
        auto* toast = engine::FindObjectOfType<ToastController>();
        return toast ? toast->gameObject()->GetComponentInChildren<engine::Text>(true)->text : "";
    }
    bool PanelOn() const { return panel->activeSelf(); }

    engine::LocalAdNetwork* primary = nullptr;
    engine::LocalAdNetwork* secondary = nullptr;
    AdsManager* manager = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Component* receiver = nullptr;
    int paid = 0;
};

TEST_F(AdsManagerTest, TheSplashInterstitialShowsOnEverySecondLaunchWhileTheLaunchScreenIsUp) {
    struct Launch {
        float latency;
        bool shown;
        int countAfter;
    };
    // The fourth launch's ad loads only after the launch screen is gone: no ad, no change.
    const Launch launches[] = {
        {0.3f, false, 2}, {0.3f, true, 1}, {0.3f, false, 2}, {8.0f, false, 2}, {0.3f, true, 1}};
    int number = 0;
    for (const Launch& launch : launches) {
        ++number;
        engine::Scene run;
        run.MakeCurrent();
        auto& ads = run.GetOrAddSystem<engine::AdSimulation>(run);
        engine::LocalAdNetwork& network =
            ads.Install(AdNetworkRole::Primary, "Primary",
                        Fixed(1.0f, LocalAdSettings::AutoFinish::Complete, launch.latency));
        ads.Install(AdNetworkRole::Secondary, "Secondary", Fixed(0.0f));
        engine::HeadlessRunner frames{run};
        GameScene::Build();
        bool adOverLaunch = false;
        double homeAt = 0.0;
        frames.RunUntil(
            [&] {
                adOverLaunch =
                    adOverLaunch || (network.overlay() && GDM::ActiveScreen == GDM::Screens::Launch);
                if (GDM::ActiveScreen == GDM::Screens::Home && homeAt == 0.0) homeAt = run.clock().time;
                return run.clock().time > 10.0;
            },
            700);
        EXPECT_EQ(adOverLaunch, launch.shown) << "launch " << number;
        EXPECT_EQ(store->GetInt("SplashInterstitialShowCount", 0), launch.countAfter) << "launch " << number;
        // A closed splash ad ends the launch screen early; otherwise the slider runs its 7 s.
        if (launch.shown)
            EXPECT_LT(homeAt, 6.0) << "launch " << number;
        else
            EXPECT_GT(homeAt, 7.0) << "launch " << number;
        run.SendApplicationQuit();
    }
}

TEST_F(AdsManagerTest, TheSecondNetworkStandsInForADueInterstitialAndTheContinuationAlwaysRuns) {
    ToHome(Fixed(0.0f), Fixed(1.0f));
    int continued = 0;
    // The failed splash request left an interstitial due.
    manager->ShowInterstitialAd("loaded", [&] { ++continued; });
    runner.Frames(2);
    ASSERT_NE(secondary->overlay(), nullptr);
    EXPECT_EQ(continued, 0);
    Seconds(3.5f);
    EXPECT_EQ(secondary->overlay(), nullptr);
    EXPECT_EQ(continued, 1);

    // Nothing asked for since the last one: no ad, the game goes on at once.
    manager->ShowInterstitialAd("loaded", [&] { ++continued; });
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(secondary->overlay(), nullptr);

    // Due again, but the stand-in cannot play: the caller still goes on.
    manager->RequestAndLoadInterstitialAd(false);
    Seconds(1.0f);
    secondary->settings().showFailureRate = 1.0f;
    manager->ShowInterstitialAd("loaded", [&] { ++continued; });
    runner.Frames(3);
    EXPECT_EQ(continued, 3);
}

// The log says what the network did: a show that fails is logged as not shown, with why.
TEST_F(AdsManagerTest, TheEventLogRecordsWhetherAFullScreenAdShowed) {
    ToHome(Fixed(1.0f, LocalAdSettings::AutoFinish::Complete), Fixed(0.0f));
    const std::string file = ::testing::TempDir() + "/ads-events.jsonl";
    ASSERT_TRUE(EventLog::Open(file));
    auto shows = [&](const char* event) {
        std::vector<std::string> seen;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            if (json["event"] != event) continue;
            seen.push_back(std::string(json["shown"] ? "shown" : "not shown") + " " +
                           json.value("network", "-") + (json.contains("error") ? " error" : ""));
        }
        return seen;
    };
    manager->RequestAndLoadInterstitialAd(false);
    Seconds(1.0f);
    primary->settings().showFailureRate = 1.0f;
    manager->ShowInterstitialAd("failing", nullptr);
    runner.Frames(3);
    EXPECT_EQ(shows("interstitial"), std::vector<std::string>{"not shown Primary error"});

    manager->RequestAndLoadRewardedAd("TestReward");
    Seconds(1.0f);
    // The failed show, then the game's own note that no network had a video for it.
    EXPECT_EQ(shows("rewarded_ad"), (std::vector<std::string>{"not shown Primary error", "not shown -"}));

    primary->settings().showFailureRate = 0.0f;
    manager->RequestAndLoadInterstitialAd(false);
    Seconds(1.0f);
    manager->ShowInterstitialAd("working", nullptr);
    runner.Frames(3);
    EXPECT_EQ(shows("interstitial"), (std::vector<std::string>{"not shown Primary error", "shown Primary"}));
    Seconds(4.0f);
    EventLog::Close();
}

TEST_F(AdsManagerTest, ARewardedVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    ToHome(Fixed(1.0f), Fixed(1.0f));
    struct Case {
        float primaryFill;
        LocalAdSettings::AutoFinish finish;
        int paid;
        bool panelAfter;
    };
    // A skipped video of the second network leaves the panel to its time-out: that case is last.
    const Case cases[] = {{1.0f, LocalAdSettings::AutoFinish::Complete, 1, false},
                          {1.0f, LocalAdSettings::AutoFinish::Skip, 0, false},
                          {0.0f, LocalAdSettings::AutoFinish::Complete, 1, false},
                          {0.0f, LocalAdSettings::AutoFinish::Skip, 0, true}};
    int index = 0;
    for (const Case& c : cases) {
        primary->settings() = Fixed(c.primaryFill, c.finish);
        secondary->settings() = Fixed(1.0f, c.finish);
        paid = 0;
        // Pressed twice while it loads: one load, one video, one reward.
        manager->RequestAndLoadRewardedAd("TestReward");
        manager->RequestAndLoadRewardedAd("TestReward");
        EXPECT_TRUE(PanelOn()) << index;
        Seconds(7.0f);
        EXPECT_EQ(paid, c.paid) << index;
        EXPECT_EQ(PanelOn(), c.panelAfter) << index;
        EXPECT_EQ(primary->overlay(), nullptr);
        EXPECT_EQ(secondary->overlay(), nullptr);
        ++index;
    }
    // The panel was switched on 7 s ago: it goes by itself 20 s after that, not before.
    Seconds(AdLoaderPanel::kTimeOutSeconds - 7.0f - 0.2f);
    EXPECT_TRUE(PanelOn());
    Seconds(0.4f);
    EXPECT_FALSE(PanelOn());
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, WithoutAVideoThePlayerIsToldWhy) {
    ToHome(Fixed(0.0f), Fixed(0.0f));
    struct Case {
        bool offline;
        const char* toast;
    };
    for (const Case& c : {Case{true, "Check Network Connection!"}, Case{false, "Ad Not Available!"}}) {
        engine::Application::SetInternetReachability(
            c.offline ? engine::NetworkReachability::NotReachable
                      : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        manager->RequestAndLoadRewardedAd("TestReward");
        // Offline nothing is fetched, so no panel goes up at all.
        EXPECT_EQ(PanelOn(), !c.offline) << c.toast;
        Seconds(1.0f);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_FALSE(PanelOn());
        EXPECT_EQ(paid, 0);
    }
}

TEST_F(AdsManagerTest, PaidAwayAdsLeaveNoBannerNorInterstitialButRewardedVideosStillPay) {
    store->SetString("PaidAdsRemove", "True");
    ToHome(Fixed(1.0f), Fixed(1.0f));
    manager->RequestBannerAd();
    Seconds(1.0f);
    EXPECT_FALSE(manager->isBanner_Loded());
    int continued = 0;
    manager->ShowInterstitialAd("loaded", [&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(primary->overlay(), nullptr);
    EXPECT_FALSE(secondary->isInitialized());

    manager->RequestAndLoadRewardedAd("TestReward");
    Seconds(7.0f);
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace game

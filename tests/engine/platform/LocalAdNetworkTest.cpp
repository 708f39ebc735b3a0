/*
 * Drives the simulated ad network through a scene and a headless runner, checking when its
 * callbacks come and what they report. Each test takes a network from the fixture or from the
 * scene's AdSimulation, creates an ad, sets its listener and then steps game time, because results
 * are reported in a later frame and not inside the call. Latency and fill rate are pinned through
 * LocalAdSettings, and the one test that relies on chance fixes the seed. Internet reachability is
 * shared beyond a single test, so the fixture sets it on the way in and again on the way out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/ads/AdSimulation.h"

namespace engine {
namespace {

class LocalAdNetworkTest : public ::testing::Test {
  protected:
    LocalAdNetworkTest() {
        Screen::SetSize(540, 960);
        Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // A test may end with the device still offline, and the setting would then reach whatever test
    // runs next in the process.
    ~LocalAdNetworkTest() override {
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Returns before the initialisation has reported. Callers may still load at once, and the load
    // fills once its latency is over. Called again with the same name, it must hand back a network
    // that starts from the given settings, seed included: the flaky test depends on that.
    LocalAdNetwork& Network(LocalAdSettings settings) {
        LocalAdNetwork& network = scene.GetOrAddSystem<AdSimulation>(scene).Add("Primary", settings);
        network.Initialize({}, [](const AdInitializationStatus&) {});
        return network;
    }
    // Equal minimum and maximum leave no spread to draw from, so Fixed(1.0f, 0.5f) makes a load
    // take half a second.
    static LocalAdSettings Fixed(float fillRate, float latency) {
        LocalAdSettings settings;
        settings.fillRate = fillRate;
        settings.minLatencySeconds = settings.maxLatencySeconds = latency;
        return settings;
    }

    Scene scene;
    // Built from the scene, so it has to be declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    HeadlessRunner runner{scene};
};

// Loads one interstitial and reports the game time of its result and whether it filled.
struct LoadProbe {
    // Both stay empty until a result comes, which keeps "no answer yet" apart from "failed".
    std::optional<double> at;
    std::optional<bool> filled;
    // The callbacks hold a pointer to this probe and a reference to the scene, so the probe must
    // not move or go away while frames can still deliver a result.
    void Attach(InterstitialAd& ad, const Scene& scene) {
        ad.listener.onLoaded = [this, &scene] { at = scene.clock().time, filled = true; };
        ad.listener.onFailedToLoad = [this, &scene](const AdError&) {
            at = scene.clock().time, filled = false;
        };
    }
};

TEST_F(LocalAdNetworkTest, ResultsArriveAfterTheLatencyInALaterFrameNeverInsideTheCall) {
    LocalAdNetwork& network = Network(Fixed(1.0f, 0.0f));
    runner.Frames(1);
    auto ad = network.CreateInterstitial("unit");
    LoadProbe probe;
    probe.Attach(*ad, scene);
    ad->Load();
    EXPECT_FALSE(probe.at);  // a zero latency still waits for a frame
    runner.Frames(1);
    ASSERT_TRUE(probe.filled);
    EXPECT_TRUE(*probe.filled);

    // Written through the reference into the network that is already initialised, so no second
    // Initialize is needed.
    network.settings() = Fixed(1.0f, 0.5f);
    auto slow = network.CreateInterstitial("unit");
    LoadProbe late;
    late.Attach(*slow, scene);
    const double asked = scene.clock().time;
    slow->Load();
    // 0.4 s is short of the 0.5 s latency; the further 0.2 s brings the total to 0.6 s and past
    // it.
    runner.Seconds(0.4f);
    EXPECT_FALSE(late.at);
    runner.Seconds(0.2f);
    ASSERT_TRUE(late.at);
    // A result can only come on a frame, so it may be up to one frame later than the latency; the
    // 1e-6 absorbs rounding.
    EXPECT_NEAR(*late.at - asked, 0.5, runner.FrameTime() + 1e-6);

    // Showing reports later too, and a used-up ad fails to show again.
    std::vector<std::string> events;
    slow->listener.onOpened = [&] { events.push_back("opened"); };
    slow->listener.onFailedToShow = [&](const AdError& e) {
        events.push_back("failed " + std::to_string(int(e.code)));
    };
    slow->Show();
    EXPECT_TRUE(events.empty());
    EXPECT_NE(network.overlay(), nullptr);  // the test ad itself is up at once
    // Show uses the ad up immediately, before onOpened is reported, which is why the second Show
    // below fails.
    EXPECT_FALSE(slow->isLoaded());
    runner.Frames(1);
    slow->Show();
    runner.Frames(1);
    // The text holds the numeric value of the AdErrorCode, so renumbering that enum changes the
    // expected string.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "failed 5"}));
}

TEST_F(LocalAdNetworkTest, FillRateOfflineAndMissingInitialisationDecideTheLoad) {
    struct Case {
        const char* name;
        float fillRate;
        bool offline;
        bool initialise;
        bool filled;
        AdErrorCode error;
    };
    // The error of the "fills" row is never compared. In the "offline" row Initialize runs offline
    // too, yet the load must blame the network and not the missing initialisation.
    const Case cases[] = {
        {"fills", 1.0f, false, true, true, AdErrorCode::Internal},
        {"no fill", 0.0f, false, true, false, AdErrorCode::NoFill},
        {"offline", 1.0f, true, true, false, AdErrorCode::NetworkError},
        {"not initialised", 1.0f, false, false, false, AdErrorCode::NotInitialized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::SetInternetReachability(c.offline ? NetworkReachability::NotReachable
                                                       : NetworkReachability::ReachableViaLocalAreaNetwork);
        // The row's name is also the network's name, so "not initialised" cannot pick up a network
        // that an earlier row initialised.
        LocalAdNetwork& network =
            scene.GetOrAddSystem<AdSimulation>(scene).Add(c.name, Fixed(c.fillRate, 0.1f));
        if (c.initialise) network.Initialize({}, nullptr);
        auto ad = network.CreateRewarded("unit");
        std::optional<AdErrorCode> error;
        bool loaded = false;
        ad->listener.onLoaded = [&] { loaded = true; };
        ad->listener.onFailedToLoad = [&](const AdError& e) { error = e.code; };
        ad->Load();
        runner.Seconds(0.2f);
        EXPECT_EQ(loaded, c.filled);
        EXPECT_EQ(ad->isLoaded(), c.filled);
        if (!c.filled) {
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST_F(LocalAdNetworkTest, FlakyNetworksFillAboutHalfTheTimeAndRepeatUnderTheSameSeed) {
    auto run = [&](std::uint32_t seed) {
        LocalAdSettings settings = LocalAdSettings::Flaky();
        settings.seed = seed;
        // With no latency a single frame per load is enough, so every pass of the loop adds its
        // one result before the ad goes out of scope.
        settings.minLatencySeconds = settings.maxLatencySeconds = 0.0f;
        LocalAdNetwork& network = Network(settings);
        std::vector<bool> fills;
        for (int i = 0; i < 200; ++i) {
            auto ad = network.CreateInterstitial("unit");
            ad->listener.onLoaded = [&] { fills.push_back(true); };
            ad->listener.onFailedToLoad = [&](const AdError&) { fills.push_back(false); };
            ad->Load();
            runner.Frames(1);
        }
        return fills;
    };
    const std::vector<bool> first = run(7);
    ASSERT_EQ(first.size(), 200u);
    const auto filled = std::count(first.begin(), first.end(), true);
    // At a chance of one half, 200 loads fill 100 times on average with a standard deviation of
    // about 7, so both bounds lie more than four deviations out. The fixed seed makes the count
    // the same on each run.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(LocalAdNetworkTest, AShowCanFailAndTheInitialisationReportsOffline) {
    LocalAdSettings settings = Fixed(1.0f, 0.0f);
    settings.showFailureRate = 1.0f;
    LocalAdNetwork& network = Network(settings);
    auto ad = network.CreateInterstitial("unit");
    ad->Load();
    runner.Frames(1);
    ASSERT_TRUE(ad->isLoaded());
    std::optional<AdErrorCode> failed;
    bool opened = false;
    ad->listener.onOpened = [&] { opened = true; };
    ad->listener.onFailedToShow = [&](const AdError& e) { failed = e.code; };
    ad->Show();
    runner.Frames(1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(failed, AdErrorCode::Internal);
    EXPECT_EQ(network.overlay(), nullptr);

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // A second name gives a network of its own, since "Primary" was set up while online.
    LocalAdNetwork& offline = scene.GetOrAddSystem<AdSimulation>(scene).Add("Secondary", settings);
    std::optional<AdInitializationStatus> status;
    offline.Initialize({"game-id", true}, [&](const AdInitializationStatus& s) { status = s; });
    EXPECT_FALSE(status);
    runner.Frames(1);
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->succeeded);
    EXPECT_FALSE(offline.isInitialized());
}

TEST_F(LocalAdNetworkTest, ADestroyedAdGetsNoMoreCallbacksAndTakesItsTestAdAlong) {
    LocalAdNetwork& network = Network(Fixed(1.0f, 0.2f));
    bool called = false;
    auto pending = network.CreateInterstitial("unit");
    pending->listener.onLoaded = [&] { called = true; };
    pending->Load();
    // Destroyed well before its 0.2 s are over; the 0.5 s that follow pass the moment when the
    // result would have been due.
    pending.reset();
    runner.Seconds(0.5f);
    EXPECT_FALSE(called);

    auto shown = network.CreateRewarded("unit");
    shown->Load();
    runner.Seconds(0.5f);
    shown->listener.onClosed = [&](bool) { called = true; };
    shown->Show();
    ASSERT_NE(network.overlay(), nullptr);
    shown.reset();
    runner.Frames(2);
    EXPECT_EQ(network.overlay(), nullptr);
    EXPECT_FALSE(called);
}

TEST_F(LocalAdNetworkTest, ABannerShowsItsStripOnlyWhileLoadedAndShown) {
    LocalAdNetwork& network = Network(Fixed(1.0f, 0.1f));
    auto banner = network.CreateBanner("banner", BannerPosition::Bottom);
    bool loaded = false;
    banner->listener.onLoaded = [&] { loaded = true; };
    banner->Load();
    // Showing before the load is done is remembered: the strip appears once the ad arrives,
    // without a second Show.
    banner->Show();
    EXPECT_FALSE(banner->isShowing());
    runner.Seconds(0.2f);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(banner->isShowing());
    EXPECT_NE(scene.FindByName("TestBanner"), nullptr);
    banner->Hide();
    runner.Frames(1);
    EXPECT_FALSE(banner->isShowing());
    EXPECT_EQ(scene.FindByName("TestBanner"), nullptr);
    // Hide keeps the loaded ad, so this Show works at once without a new Load. Destroy below drops
    // the ad as well.
    banner->Show();
    EXPECT_TRUE(banner->isShowing());
    banner->Destroy();
    runner.Frames(1);
    EXPECT_FALSE(banner->isLoaded());
    EXPECT_EQ(scene.FindByName("TestBanner"), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Plays simulated ads in a headless scene and checks when a reward is paid, whether a close counts
 * as watched, and when the close button responds. The fixture sets up the screen and scene, adds
 * an ad network without latency, and has the rewarded ad's callbacks append strings to one shared
 * list. Each test acts on an ad or taps the screen, lets the runner advance frames or seconds, and
 * then reads that list, the tap counters or the network's overlay. The order matters, since the
 * tests allow at least a frame after a load, a show or a close before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class AdOverlayTest : public ::testing::Test {
  protected:
    AdOverlayTest() {
        Screen::SetSize(540, 960);
        Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
    }

    LocalAdNetwork& Network(LocalAdSettings::AutoFinish autoFinish = LocalAdSettings::AutoFinish::None) {
        LocalAdSettings settings;
        // With no latency, the single frame run in LoadedRewarded is enough for the ad to be
        // ready.
        settings.minLatencySeconds = settings.maxLatencySeconds = 0.0f;
        settings.rewardedDurationSeconds = 2.0f;
        settings.interstitialCloseDelaySeconds = 1.0f;
        settings.autoFinish = autoFinish;
        settings.rewardType = "coins";
        settings.rewardAmount = 3;
        // The simulation is created once per scene and found again later, but Add runs on every
        // call. Use the reference returned by the latest call to get the settings just passed.
        LocalAdNetwork& network = scene.GetOrAddSystem<AdSimulation>(scene).Add("Primary", settings);
        network.Initialize({}, nullptr);
        return network;
    }
    std::unique_ptr<RewardedAd> LoadedRewarded(LocalAdNetwork& network) {
        auto ad = network.CreateRewarded("unit");
        // The callbacks write to the fixture's list through this, so the ad must not outlive the
        // fixture.
        ad->listener.onUserEarnedReward = [this](const AdReward& r) {
            events.push_back("reward " + r.type + " " + std::to_string(r.amount));
        };
        ad->listener.onClosed = [this](bool watched) {
            events.push_back(watched ? "closed watched" : "closed early");
        };
        ad->Load();
        runner.Frames(1);
        // ASSERT_TRUE can't be used here, because it returns without a value and this function
        // returns the ad.
        EXPECT_TRUE(ad->isLoaded());
        return ad;
    }
    // The close button's centre in output pixels (bottom-left origin).
    Vector2 CloseButtonPixels() const {
        const float sx = static_cast<float>(Screen::width()) / Canvas::kReferenceWidth;
        const float sy = static_cast<float>(Screen::height()) / Canvas::kReferenceHeight;
        // The button's y is measured from the top of the reference canvas, so it is flipped before
        // it is scaled to bottom-left pixels.
        return {AdOverlay::kCloseButtonX * sx, (Canvas::kReferenceHeight - AdOverlay::kCloseButtonY) * sy};
    }
    void Tap(const Vector2& at) {
        // This local hides the fixture's list of the same name. The scene must already have an
        // event system, as the pointer is dereferenced directly.
        EventSystem& events = *scene.FindSystem<EventSystem>();
        events.PointerDown(at);
        events.PointerUp(at);
    }

    // Declared before runner, which is built from it and therefore destroyed first.
    Scene scene;
    HeadlessRunner runner{scene};
    std::vector<std::string> events;
};

TEST_F(AdOverlayTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    LocalAdNetwork& network = Network();
    auto early = LoadedRewarded(network);
    early->Show();
    // Halfway through the 2-second video, so closing it now must pay nothing.
    runner.Seconds(1.0f);
    ASSERT_NE(network.overlay(), nullptr);
    EXPECT_TRUE(network.overlay()->canClose());  // a rewarded video may be skipped
    network.overlay()->Close();
    runner.Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"closed early"}));
    EXPECT_EQ(network.overlay(), nullptr);

    events.clear();
    auto watched = LoadedRewarded(network);
    watched->Show();
    // Just past the 2-second end, but the overlay waits for a close, so only the reward has
    // arrived.
    runner.Seconds(2.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"reward coins 3"}));  // paid at the end, still on screen
    ASSERT_NE(network.overlay(), nullptr);
    network.overlay()->Close();
    runner.Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"reward coins 3", "closed watched"}));
}

TEST_F(AdOverlayTest, AutomaticFinishesCompleteOrSkip) {
    struct Case {
        LocalAdSettings::AutoFinish mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {LocalAdSettings::AutoFinish::Complete, {"reward coins 3", "closed watched"}},
        {LocalAdSettings::AutoFinish::Skip, {"closed early"}},
    };
    for (const Case& c : cases) {
        // The list is shared by both rounds, and entries left from the first would spoil the
        // second.
        events.clear();
        LocalAdNetwork& network = Network(c.mode);
        auto ad = LoadedRewarded(network);
        ad->Show();
        // Leaves half a second after the 2-second video for the ad to finish and close without a
        // tap.
        runner.Seconds(2.5f);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(network.overlay(), nullptr);
    }
}

TEST_F(AdOverlayTest, TheTestAdBlocksTheGameBelowAndClosesByItsButton) {
    // A full-screen game button under the ad.
    auto* gameCanvas = GameObject::Create("GameCanvas")->AddComponent<Canvas>();
    // A high order for the game's canvas, so the ad has to come out above it to block the taps.
    gameCanvas->sortingOrder = 100;
    auto* rect = GameObject::Create("GameButton", gameCanvas->transform())->AddComponent<RectTransform>();
    rect->Stretch();
    rect->gameObject()->AddComponent<Image>();
    int gameTaps = 0;
    rect->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++gameTaps; });
    runner.Frames(1);
    // The centre of the 540 by 960 screen. This first tap proves that the button works before the
    // ad covers it.
    Tap({270, 480});
    EXPECT_EQ(gameTaps, 1);

    LocalAdNetwork& network = Network();
    auto ad = network.CreateInterstitial("unit");
    bool closed = false;
    ad->listener.onClosed = [&] { closed = true; };
    ad->Load();
    runner.Frames(1);
    ad->Show();
    runner.Frames(1);
    // Both taps fall within the 1-second close delay: neither may reach the game button below or
    // close the ad.
    Tap({270, 480});
    Tap(CloseButtonPixels());  // locked during the countdown
    runner.Frames(1);
    EXPECT_EQ(gameTaps, 1);
    EXPECT_FALSE(closed);
    ASSERT_NE(network.overlay(), nullptr);
    // Even while locked, the close button is the topmost target at its position, so the tap stops
    // there.
    EXPECT_EQ(scene.FindSystem<EventSystem>()->Raycast(CloseButtonPixels()),
              network.overlay()->closeButton()->gameObject());

    // Runs past the 1-second delay, after which the same tap closes the ad.
    runner.Seconds(1.1f);
    Tap(CloseButtonPixels());
    runner.Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(network.overlay(), nullptr);
    Tap({270, 480});
    EXPECT_EQ(gameTaps, 2);
}

}  // namespace
}  // namespace engine

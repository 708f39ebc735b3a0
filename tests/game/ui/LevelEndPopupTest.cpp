// The level-complete and game-over popups opened on the real scene: what they pay as they
// open, the doubling, and their ways on.
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "../core/RecordingAds.h"
#include "SetProgress.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"
#include "game/ui/GameCompleteScreenController.h"
#include "game/ui/GameOverScreenController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

class LevelEndPopupTest : public GameSceneFixture {
  protected:
    ~LevelEndPopupTest() override { IAdsService::Install(nullptr); }

    // The popup opened over the home screen after a level played with these counters.
    template <class Controller>
    Controller* Open(GDM::Popup popup, int level, int coinsCollected, float currentHealth) {
        Build();
        Seconds(8.0f);
        IAdsService::Install(&ads);
        SetProgress(&GameData::currentLevelNumber, level);
        SetProgress(&GameData::coin, 100 + coinsCollected);
        SetProgress(&GameData::score, 40);
        manager()->CollectedCoinInLevel = coinsCollected;
        manager()->_totalHealth = 100.0f;
        manager()->_currentHealth = currentHealth;
        manager()->RemainingHealth = 100.0f - currentHealth;
        manager()->Show_Popup(popup, true);
        runner.Frames(2);
        return GDM::ActivePopUpObj ? GDM::ActivePopUpObj->GetComponent<Controller>() : nullptr;
    }
    static GameManager* manager() { return GameManager::Inst(); }
    // Every way on passes its interstitial and shows the loading overlay first.
    void ExpectInterstitialThenLoading(const char* interstitial) {
        EXPECT_EQ(ads.interstitials, std::vector<std::string>{interstitial});
        EXPECT_TRUE(manager()->loadingScreen->activeSelf());
    }
    // Next level and retry: a fresh gameplay screen at once, the popup closed.
    void ExpectFreshLevel(const char* interstitial) {
        ExpectInterstitialThenLoading(interstitial);
        runner.Frames(2);
        EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
        EXPECT_FALSE(GDM::ActivePopUpObj);
        EXPECT_EQ(GDM::ActiveScreen, GDM::Screens::GamePlay);
    }
    // Home: the popup stays up while the level is taken down, then the home screen shows.
    void ExpectHomeAfterTheClear(const char* interstitial) {
        ExpectInterstitialThenLoading(interstitial);
        runner.Frames(2);
        EXPECT_FALSE(GDM::CurrentOpenedPopupList.empty());
        ASSERT_TRUE(runner.RunUntil([] { return GDM::CurrentOpenedPopupList.empty(); }, 240));
        ASSERT_NE(LevelLoader::Inst(), nullptr);
        EXPECT_TRUE(LevelLoader::Inst()->_isClearLevel);
        EXPECT_FALSE(GDM::ActivePopUpObj);
        EXPECT_EQ(GDM::ActiveScreen, GDM::Screens::Home);
    }

    RecordingAds ads;
};

TEST_F(LevelEndPopupTest, LevelCompletePaysHealthCoinsAndScoreOnce) {
    auto* popup = Open<GameCompleteScreenController>(GDM::Popup::LevelComplete, 4, 8, 100.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PlayerProgress::Data().currentLevelNumber, 5);
    // The 8 picked up were in the balance already; full health adds 10.
    EXPECT_EQ(PlayerProgress::Data().coin, 118);
    EXPECT_EQ(popup->coinText->text, "18");
    EXPECT_EQ(popup->scoreText->text, "4");
    EXPECT_EQ(PlayerProgress::Data().score, 44);
    EXPECT_FALSE(popup->starParticle->activeSelf());
    Seconds(0.35f);
    EXPECT_TRUE(popup->starParticle->activeSelf());

    popup->Double_Reward_Button();
    ASSERT_EQ(ads.rewarded, std::vector<std::string>{"DoubleRewardLevelComplete"});
    ASSERT_TRUE(ads.PayLast());
    // A second video finishing must not pay again.
    ads.PayLast();
    EXPECT_EQ(PlayerProgress::Data().coin, 136);
    // The popup shows what the level paid, the doubling with it.
    EXPECT_EQ(popup->coinText->text, "36");
    EXPECT_FALSE(popup->doubleRewardButton->activeSelf());
    popup->Double_Reward_Button();
    EXPECT_EQ(ads.rewarded.size(), 1u);
}

TEST_F(LevelEndPopupTest, GameOverAddsOnlyTheScoreAndKeepsTheLevel) {
    auto* popup = Open<GameOverScreenController>(GDM::Popup::GameOver, 7, 7, 0.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PlayerProgress::Data().currentLevelNumber, 7);
    EXPECT_EQ(PlayerProgress::Data().coin, 107);
    EXPECT_EQ(popup->coinText->text, "7");
    EXPECT_EQ(popup->scoreText->text, "3");
    EXPECT_EQ(PlayerProgress::Data().score, 43);
    EXPECT_EQ(manager()->GameOverAdCount, 1);

    popup->Double_Reward_Button();
    ASSERT_EQ(ads.rewarded, std::vector<std::string>{"DoubleRewardGameOver"});
    ASSERT_TRUE(ads.PayLast());
    ads.PayLast();
    EXPECT_EQ(PlayerProgress::Data().coin, 114);
    EXPECT_EQ(popup->coinText->text, "14");
    EXPECT_FALSE(popup->doubleRewardButton->activeSelf());
}

TEST_F(LevelEndPopupTest, NothingToDoubleOffersNoVideo) {
    // A lost level without a coin picked up, and a won one with nothing picked up and under a
    // tenth of the health left: a video would pay "+0 Coins".
    auto* lost = Open<GameOverScreenController>(GDM::Popup::GameOver, 3, 0, 0.0f);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->coinText->text, "0");
    EXPECT_FALSE(lost->doubleRewardButton->activeSelf());
    lost->Double_Reward_Button();
    EXPECT_TRUE(ads.rewarded.empty());

    manager()->CollectedCoinInLevel = 0;
    manager()->_currentHealth = 5.0f;
    manager()->Show_Popup(GDM::Popup::LevelComplete, true);
    runner.Frames(2);
    auto* won =
        GDM::ActivePopUpObj ? GDM::ActivePopUpObj->GetComponent<GameCompleteScreenController>() : nullptr;
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->coinText->text, "0");
    EXPECT_FALSE(won->doubleRewardButton->activeSelf());
    won->Double_Reward_Button();
    EXPECT_TRUE(ads.rewarded.empty());
}

TEST_F(LevelEndPopupTest, NextLevelPassesItsInterstitial) {
    auto* popup = Open<GameCompleteScreenController>(GDM::Popup::LevelComplete, 3, 0, 100.0f);
    ASSERT_NE(popup, nullptr);
    popup->Next_Button();
    ExpectFreshLevel("LevelCompleteHome");
}

TEST_F(LevelEndPopupTest, LevelCompleteHomePassesItsInterstitial) {
    auto* popup = Open<GameCompleteScreenController>(GDM::Popup::LevelComplete, 3, 0, 100.0f);
    ASSERT_NE(popup, nullptr);
    popup->Home_Button();
    ExpectHomeAfterTheClear("LevelCompleteHome");
}

TEST_F(LevelEndPopupTest, RetryPassesItsInterstitial) {
    auto* popup = Open<GameOverScreenController>(GDM::Popup::GameOver, 3, 0, 100.0f);
    ASSERT_NE(popup, nullptr);
    popup->Retry_Button_Click();
    ExpectFreshLevel("GameOverRetry");
}

// The fresh level has its music: the screen it replaces, destroyed in the same frame, stops
// only what it started.
TEST_F(LevelEndPopupTest, NextAndRetryKeepTheGameplayMusic) {
    auto playing = [] {
        int count = 0;
        for (const auto& entry : SoundManager::inst->loopingAudioSources)
            if (entry.soundInfo.id == "MusicGameplay" && entry.audioSource) ++count;
        return count;
    };
    auto* over = Open<GameOverScreenController>(GDM::Popup::GameOver, 3, 0, 100.0f);
    ASSERT_NE(over, nullptr);
    over->Retry_Button_Click();
    runner.Frames(3);
    EXPECT_EQ(playing(), 1);
    manager()->Show_Popup(GDM::Popup::LevelComplete, true);
    runner.Frames(2);
    auto* complete = GDM::ActivePopUpObj->GetComponent<GameCompleteScreenController>();
    ASSERT_NE(complete, nullptr);
    complete->Next_Button();
    runner.Frames(3);
    EXPECT_EQ(playing(), 1);
    manager()->Show_Screen(GDM::Screens::Home);
    runner.Frames(2);
    EXPECT_EQ(playing(), 0);
}

TEST_F(LevelEndPopupTest, GameOverHomePassesItsInterstitial) {
    auto* popup = Open<GameOverScreenController>(GDM::Popup::GameOver, 3, 0, 100.0f);
    ASSERT_NE(popup, nullptr);
    popup->Home_Button();
    ExpectHomeAfterTheClear("GameOverHome");
}

}  // namespace
}  // namespace game

/*
 * Checks the home screen in the real scene: the labels it builds from saved progress, a coin label
 * that follows the balance while shown, and the start and switching of its music. Saved data has
 * to be stored before Build, and the tests then run the clock past the launch screen.
 */
#include "game/ui/HomeScreen.h"

#include "../core/GameSceneFixture.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

class HomeScreenTest : public GameSceneFixture {};

// A count instead of a yes or no, so a track started twice fails the tests as well.
std::size_t HomeMusicPlaying() {
    std::size_t n = 0;
    for (const auto& entry : SoundManager::inst->loopingAudioSources)
        if (entry.soundInfo.id == "HomeBg" && entry.audioSource && entry.audioSource->isPlaying()) ++n;
    return n;
}

TEST_F(HomeScreenTest, ShowsHeroLevelScoreAndCoins) {
    store->SetString("GameData", R"({"currentLevelNumber":12,"score":12345,"coin":980})");
    Build();
    Seconds(8.0f);
    HomeScreen* home = HomeScreen::Inst();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->playerText->text, "HEROES\n<size=50>VIKTOR</size>");
    EXPECT_EQ(home->playText->text, "START GAME\n<size=50>LEVEL 12</size>");
    EXPECT_EQ(home->scoreText->text, "12,345");
    // The box grows with its text: the label's preferred width plus a fixed 200, and 150 for the
    // coins below.
    EXPECT_FLOAT_EQ(home->scoreRect->rect().width, home->scoreText->preferredWidth() + 200.0f);
    EXPECT_EQ(home->coinText->text, "980");
    EXPECT_FLOAT_EQ(home->coinRect->rect().width, home->coinText->preferredWidth() + 150.0f);
    EXPECT_FALSE(home->moreGameBtn->activeSelf());  // only on Android

    PlayerProgress::AddCoins(20);
    runner.Frames(3);
    // 980 + 20, written without the thousands comma that the score has.
    EXPECT_EQ(home->coinText->text, "1000");
}

TEST_F(HomeScreenTest, HomeMusicStartsHalfASecondAfterHomeAndFollowsTheSwitch) {
    Build();
    Seconds(7.6f);  // home is up at 7.4 s
    ASSERT_EQ(GDM::ActiveScreen, GDM::Screens::Home);
    EXPECT_EQ(HomeMusicPlaying(), 0u);
    // From 0.2 s after home appears to 0.7 s after, across the half-second mark.
    Seconds(0.5f);
    EXPECT_EQ(HomeMusicPlaying(), 1u);

    SoundManager::IsMusicOn(false);
    GameManager::Check_Home_BG_Music(false);
    EXPECT_EQ(HomeMusicPlaying(), 0u);
    SoundManager::IsMusicOn(true);
    GameManager::Check_Home_BG_Music(true);
    EXPECT_EQ(HomeMusicPlaying(), 1u);
    // Not on the gameplay screen: its music stays off.
    GameManager::Check_GamePlay_BG_Music(true);
    for (const auto& entry : SoundManager::inst->loopingAudioSources)
        EXPECT_NE(entry.soundInfo.id, "MusicGameplay");
}

}  // namespace
}  // namespace game

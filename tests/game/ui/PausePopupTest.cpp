// The pause popup over a running level: what it stops, the ways it closes (its button sends
// the hero on, the back key leaves it standing) and the way home.
#include "GamePlayFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/SoundManager.h"
#include "game/ui/PauseScreenController.h"

namespace game {
namespace {

using engine::Vector3;

class PausePopupTest : public GamePlayFixture {
  protected:
    // Sends the hero to the free cell farthest from it, so that it is still walking a moment later.
    Vector3 Walk_Far() {
        const Vector3 from = hero->transform()->position();
        Vector3 goal = from;
        for (const Vector3& cell : LevelLoader::Inst()->BlankSpacePoint)
            if (engine::math::Distance(cell, from) > engine::math::Distance(goal, from)) goal = cell;
        hero->agent->SetEnabled(true);
        EXPECT_TRUE(hero->agent->SetDestination(goal));
        runner.Frames(10);
        return goal;
    }
    PauseScreenController* Pause_Popup() const {
        return GDM::ActivePopUpObj ? GDM::ActivePopUpObj->GetComponent<PauseScreenController>() : nullptr;
    }
    static std::size_t Looping(const std::string& id) {
        std::size_t count = 0;
        for (const auto& entry : SoundManager::inst->loopingAudioSources)
            if (entry.soundInfo.id == id && entry.audioSource) ++count;
        return count;
    }
    static bool All_Enemies_Paused(bool paused) {
        for (Enemy* enemy : Enemies())
            if (enemy->paused != paused) return false;
        return !Enemies().empty();
    }
};

TEST_F(PausePopupTest, PauseButtonStopsTheLevelAndCloseSendsTheHeroOn) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    const Vector3 goal = Walk_Far();
    screen->PauseButton_Click();
    runner.Frames(2);
    PauseScreenController* pause = Pause_Popup();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(manager()->IsGamePause);
    EXPECT_FALSE(manager()->CanPlayerMove());
    EXPECT_TRUE(All_Enemies_Paused(true));
    EXPECT_FALSE(hero->agent->enabled());
    const Vector3 stoppedAt = hero->transform()->position();
    Seconds(0.5f);
    EXPECT_LT(engine::math::Distance(hero->transform()->position(), stoppedAt), 1e-3f);

    pause->CloseButton();
    runner.Frames(2);
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    EXPECT_FALSE(manager()->IsGamePause);
    EXPECT_TRUE(All_Enemies_Paused(false));
    ASSERT_TRUE(hero->agent->enabled());
    EXPECT_LT(engine::math::Distance(hero->agent->destination(), goal), 0.5f);
}

TEST_F(PausePopupTest, BackKeyOpensThePauseAndClosingItSoLeavesTheHeroStanding) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    Walk_Far();
    PressBack();
    ASSERT_NE(Pause_Popup(), nullptr);
    EXPECT_TRUE(manager()->IsGamePause);
    PressBack();
    runner.Frames(1);
    EXPECT_EQ(Pause_Popup(), nullptr);
    EXPECT_FALSE(manager()->IsGamePause);
    EXPECT_TRUE(All_Enemies_Paused(false));
    // The hero walks again only when the player next touches the play area.
    EXPECT_FALSE(hero->agent->enabled());
}

TEST_F(PausePopupTest, MusicSwitchStopsAndRestartsTheGameplayMusicAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    ASSERT_EQ(Looping("MusicGameplay"), 1u);
    screen->PauseButton_Click();
    runner.Frames(2);
    PauseScreenController* pause = Pause_Popup();
    ASSERT_NE(pause, nullptr);
    pause->OnMusicToggleClick();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_EQ(Looping("MusicGameplay"), 0u);
    EXPECT_FALSE(pause->musicOnTogglePoint->activeSelf());
    pause->OnMusicToggleClick();
    EXPECT_EQ(Looping("MusicGameplay"), 1u);
    EXPECT_TRUE(pause->musicOnTogglePoint->activeSelf());
}

// The back key still opens the pause in the moment between the hero's death and the game-over
// popup; the game-over popup closing it must not set the enemies going again.
TEST_F(PausePopupTest, PauseOpenedAsTheHeroFallsLeavesTheEnemiesStill) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    hero->Damage(1e6f, 0.0f);
    PressBack();
    ASSERT_NE(Pause_Popup(), nullptr);
    Seconds(1.5f);
    EXPECT_TRUE(Is_Open(GDM::Popup::GameOver));
    EXPECT_FALSE(Is_Open(GDM::Popup::Pause));
    EXPECT_FALSE(manager()->IsGamePause);
    EXPECT_TRUE(All_Enemies_Paused(true));
}

TEST_F(PausePopupTest, HomeClearsTheLevelAndShowsHomeWithoutAnAd) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    screen->PauseButton_Click();
    runner.Frames(2);
    PauseScreenController* pause = Pause_Popup();
    ASSERT_NE(pause, nullptr);
    pause->Home_Button();
    EXPECT_TRUE(manager()->loadingScreen->activeSelf());
    ASSERT_TRUE(runner.RunUntil([] { return GDM::ActiveScreen == GDM::Screens::Home; }, 600));
    runner.Frames(1);
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    EXPECT_EQ(GamePlayScreen::Inst(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<PlayerController>(), nullptr);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_FALSE(manager()->IsGamePause);
    EXPECT_EQ(Looping("MusicGameplay"), 0u);
    EXPECT_TRUE(ads.interstitials.empty());
}

}  // namespace
}  // namespace game

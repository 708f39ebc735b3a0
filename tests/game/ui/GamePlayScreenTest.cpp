// The gameplay overlay over a real level: its labels, the mine button's rules, the end of the
// level either way (countdown and skip to the gift popup, the hero's death to game over) and
// what the pickups show on it.
#include <string>

#include "GamePlayFixture.h"
#include "SetProgress.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputScript.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/CoinCollectionController.h"
#include "game/combat/HealthKitController.h"
#include "game/combat/MineController.h"
#include "game/combat/PickupTemplates.h"
#include "game/ui/FirstLevelIntro.h"

namespace game {
namespace {

using engine::Vector3;

class GamePlayScreenTest : public GamePlayFixture {
  protected:
    // The controls a player sees during play: pause button, enemy counter, mine button.
    struct Controls {
        bool pause;
        bool counter;
        bool mine;
    };
    Controls Shown() const {
        return {screen->pauseButtonObj->activeSelf(), screen->enemyCountObj->activeSelf(),
                screen->mineButtonObj->activeSelf()};
    }
    static std::vector<MineController*> Mines() { return engine::FindObjectsOfType<MineController>(); }
    // Plays taps given as (seconds from now, x, y, hold) on the 1080 x 1920 reference screen.
    struct Tap {
        double in;
        int x;
        int y;
        double hold;
    };
    void Tap_Later(std::initializer_list<Tap> taps) {
        std::string text;
        for (const Tap& tap : taps)
            text += "tap " + std::to_string(scene.clock().time + tap.in) + " " + std::to_string(tap.x) + " " +
                    std::to_string(tap.y) + " " + std::to_string(tap.hold) + "\n";
        std::string error;
        auto script = engine::InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(
            std::make_shared<engine::InputScript>(std::move(*script)));
    }
    engine::GameObject* Place_At_Hero(const char* path) const {
        const Vector3 at = hero->transform()->position();
        return engine::Instantiate(engine::Resources::Load(path), at, engine::math::Euler(90.0f, 0.0f, 0.0f));
    }
};

TEST_F(GamePlayScreenTest, StartResetsTheLevelAndWritesTheLabels) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    SetProgress(&GameData::mineCount, 3);
    // Counters left over from a level before must not leak into the new one.
    manager()->CollectedCoinInLevel = 9;
    manager()->IsGameComplete = true;
    ASSERT_NO_FATAL_FAILURE(Play(12));
    EXPECT_EQ(manager()->CollectedCoinInLevel, 0);
    EXPECT_FALSE(manager()->IsGameComplete);
    EXPECT_EQ(screen->levelText->text, "LEVEL 12");
    EXPECT_EQ(screen->coinText->text, "0");
    EXPECT_EQ(screen->mineCountText->text, "3");
    ASSERT_GT(manager()->TotalEnemy, 0);
    EXPECT_EQ(screen->enemyCountTxt->text,
              "<color=#43FFD8><size=48>0</size></color>/" + std::to_string(manager()->TotalEnemy));
    EXPECT_FALSE(screen->sliderObj->activeSelf());
    EXPECT_FALSE(screen->skipButtonObj->activeSelf());
    const Controls shown = Shown();
    EXPECT_TRUE(shown.pause && shown.counter && shown.mine);
}

TEST_F(GamePlayScreenTest, MineButtonDropsOneMinePerSpotAndOnlyWithStock) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    SetProgress(&GameData::mineCount, 0);
    screen->Set_Mine();
    runner.Frames(2);
    EXPECT_TRUE(Mines().empty());
    EXPECT_EQ(PlayerProgress::Data().mineCount, 0);
    // Without stock the button offers the shop, which holds the level while it is open and
    // hands back the mines bought there.
    ASSERT_TRUE(Is_Open(GDM::Popup::Shop));
    EXPECT_TRUE(manager()->IsGamePause);
    EXPECT_FALSE(hero->agent->enabled());
    SetProgress(&GameData::mineCount, 1);
    GameManager::HidePopUp();
    runner.Frames(2);
    EXPECT_FALSE(manager()->IsGamePause);
    EXPECT_TRUE(hero->agent->enabled());
    EXPECT_EQ(screen->mineCountText->text, "1");
    EXPECT_TRUE(Mines().empty());

    SetProgress(&GameData::mineCount, 3);
    screen->Set_Mine();
    screen->Set_Mine();
    runner.Frames(1);
    ASSERT_EQ(Mines().size(), 1u);
    EXPECT_EQ(PlayerProgress::Data().mineCount, 2);
    EXPECT_EQ(screen->mineCountText->text, "2");
    MineController* first = Mines().front();
    EXPECT_EQ(first->player.Get(), hero->gameObject());
    ASSERT_EQ(screen->_minePositions.size(), 1u);
    const Vector3 spot = screen->_minePositions.front();
    EXPECT_EQ(first->transform()->parent(), LevelLoader::Inst()->bulletImpactFog->transform());

    // Just under 4 away is still too close; 4 and more is room for the next one.
    hero->agent->SetEnabled(false);
    hero->transform()->SetPosition(spot + Vector3(3.9f, 0.0f, 0.0f));
    screen->Set_Mine();
    EXPECT_EQ(screen->_minePositions.size(), 1u);
    hero->transform()->SetPosition(spot + Vector3(4.05f, 0.0f, 0.0f));
    screen->Set_Mine();
    runner.Frames(1);
    EXPECT_EQ(Mines().size(), 2u);
    ASSERT_EQ(screen->_minePositions.size(), 2u);
    EXPECT_NE(screen->_minePositions[1], spot);
    EXPECT_EQ(PlayerProgress::Data().mineCount, 1);
    EXPECT_EQ(Events("mine").size(), 2u);

    // A mine that goes gives its spot back: the next one may lie there again.
    engine::Destroy(first->gameObject());
    runner.Frames(1);
    ASSERT_EQ(screen->_minePositions.size(), 1u);
    hero->transform()->SetPosition(spot);
    screen->Set_Mine();
    ASSERT_EQ(screen->_minePositions.size(), 2u);
    EXPECT_LT(engine::math::Distance(screen->_minePositions[1], spot), 1e-3f);
    EXPECT_EQ(PlayerProgress::Data().mineCount, 0);
}

// The controls are wired on the live overlay and take their own taps; only a press that
// starts on the open floor steers the hero.
TEST_F(GamePlayScreenTest, TapsReachTheControlsAndOnlyTheFloorSteersTheHero) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    GameManager::SetEnemyState(true);
    SetProgress(&GameData::mineCount, 2);
    const Vector3 start = hero->transform()->position();
    ASSERT_NO_FATAL_FAILURE(Tap_Later({{0.2, 940, 1590, 0.3}, {1.0, 105, 110, 0.05}}));
    Seconds(0.3f);
    EXPECT_FALSE(manager()->IsClickForPlayerMove);
    Seconds(1.0f);
    EXPECT_EQ(Mines().size(), 1u);
    EXPECT_EQ(PlayerProgress::Data().mineCount, 1);
    EXPECT_TRUE(Is_Open(GDM::Popup::Pause));
    EXPECT_LT(engine::math::Distance(hero->transform()->position(), start), 0.5f);

    GameManager::HidePopUp();
    runner.Frames(2);
    GameManager::SetEnemyState(true);
    ASSERT_NO_FATAL_FAILURE(Tap_Later({{0.2, 540, 500, 0.3}}));
    Seconds(0.3f);
    EXPECT_TRUE(manager()->IsClickForPlayerMove);
    Seconds(1.5f);
    EXPECT_FALSE(manager()->IsClickForPlayerMove);
    EXPECT_GT(engine::math::Distance(hero->transform()->position(), start), 2.0f);

    Kill_All_Enemies();
    ASSERT_NO_FATAL_FAILURE(Tap_Later({{0.5, 540, 1530, 0.05}}));
    Seconds(1.0f);
    EXPECT_TRUE(Is_Open(GDM::Popup::Gift));
}

TEST_F(GamePlayScreenTest, LastKillRunsTheCountdownIntoTheGiftPopup) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    const int total = manager()->TotalEnemy;
    const auto* intro = screen->GetComponent<FirstLevelIntro>();
    ASSERT_NE(intro, nullptr);
    // The first level's tips are up while the level plays.
    ASSERT_TRUE(intro->card->activeInHierarchy());
    hero->health = hero->_totalHealth - 40.0f;
    Kill_All_Enemies();
    EXPECT_EQ(manager()->KilledEnemy, total);
    EXPECT_EQ(screen->enemyCountTxt->text, GamePlayScreen::Enemy_Text(total, total));
    EXPECT_TRUE(manager()->IsGameComplete);
    EXPECT_FLOAT_EQ(manager()->RemainingHealth, 40.0f);
    EXPECT_TRUE(screen->sliderObj->activeSelf());
    EXPECT_TRUE(screen->skipButtonObj->activeSelf());
    const Controls shown = Shown();
    EXPECT_FALSE(shown.pause || shown.counter || shown.mine);
    // The level is won: a tip on how to fight it has nothing left to say over the countdown.
    EXPECT_FALSE(intro->card->activeInHierarchy());
    const auto kills = Events("kill");
    ASSERT_EQ(kills.size(), static_cast<std::size_t>(total));
    EXPECT_EQ(kills.back()["killed"], total);
    EXPECT_EQ(Events("level_complete").size(), 1u);

    // A health kit left during the countdown does not bring the controls back.
    screen->Enable_Details();
    EXPECT_FALSE(Shown().pause);

    Seconds(4.0f);
    EXPECT_FALSE(Is_Open(GDM::Popup::Gift));
    EXPECT_GT(screen->sliderImg->fillAmount, 0.3f);
    EXPECT_LT(screen->sliderImg->fillAmount, 0.7f);
    Seconds(4.5f);
    EXPECT_TRUE(Is_Open(GDM::Popup::Gift));
    EXPECT_FLOAT_EQ(screen->sliderImg->fillAmount, 0.0f);
    // The spent countdown is not left under the gift to show through it as it fades.
    EXPECT_FALSE(screen->sliderObj->activeSelf());
    EXPECT_FALSE(hero->agent->enabled());
    EXPECT_EQ(Events("popup_opened", "Gift").size(), 1u);
}

TEST_F(GamePlayScreenTest, SkipOpensTheGiftAtOnceAndTheCountdownNeverFiresAgain) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    Kill_All_Enemies();
    Seconds(1.0f);
    screen->Skip_Button();
    EXPECT_TRUE(Is_Open(GDM::Popup::Gift));
    EXPECT_FALSE(hero->agent->enabled());
    screen->Skip_Button();
    Seconds(9.0f);
    EXPECT_EQ(Events("popup_opened", "Gift").size(), 1u);
}

TEST_F(GamePlayScreenTest, HeroDeathHidesTheControlsAndOpensGameOverOneAndAHalfSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    hero->Damage(1e6f, 0.0f);
    const Controls shown = Shown();
    EXPECT_FALSE(shown.pause || shown.counter || shown.mine);
    runner.Frames(1);
    EXPECT_EQ(engine::FindObjectOfType<PlayerController>(), nullptr);
    for (Enemy* enemy : Enemies())
        EXPECT_TRUE(enemy->paused);
    const auto deaths = Events("death");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths.front()["level"], 1);

    Seconds(1.3f);
    EXPECT_FALSE(Is_Open(GDM::Popup::GameOver));
    Seconds(0.4f);
    EXPECT_TRUE(Is_Open(GDM::Popup::GameOver));
}

// A blast can take the hero and the last enemy in one go: whichever falls first decides.
struct BothFall {
    const char* name;
    bool heroFirst;
    GeneralDataManager::Popup opens;
    GeneralDataManager::Popup never;
    friend void PrintTo(const BothFall& c, std::ostream* os) { *os << c.name; }
};

class HeroAndLastEnemyTest : public GamePlayScreenTest, public ::testing::WithParamInterface<BothFall> {};

TEST_P(HeroAndLastEnemyTest, FallingTogetherEndTheLevelOnce) {
    const BothFall& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    if (c.heroFirst) hero->Damage(1e6f, 0.0f);
    Kill_All_Enemies();
    if (!c.heroFirst) hero->Damage(1e6f, 0.0f);
    EXPECT_EQ(manager()->IsGameComplete, !c.heroFirst);
    Seconds(9.0f);
    EXPECT_EQ(Events("popup_opened", GDM::PopupName(c.opens)).size(), 1u);
    EXPECT_TRUE(Events("popup_opened", GDM::PopupName(c.never)).empty());
}

INSTANTIATE_TEST_SUITE_P(Order, HeroAndLastEnemyTest,
                         ::testing::Values(BothFall{"HeroFirst", true, GeneralDataManager::Popup::GameOver,
                                                    GeneralDataManager::Popup::Gift},
                                           BothFall{"EnemiesFirst", false, GeneralDataManager::Popup::Gift,
                                                    GeneralDataManager::Popup::GameOver}),
                         [](const ::testing::TestParamInfo<BothFall>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(GamePlayScreenTest, CoinPickupShowsOnTheOverlayOnce) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    GameManager::SetEnemyState(true);
    auto* coin = Place_At_Hero(PickupTemplates::kCoinPath)->GetComponent<CoinCollectionController>();
    coin->coinToGive = 8;
    const int balance = PlayerProgress::Data().coin;
    Seconds(1.0f);
    EXPECT_EQ(manager()->CollectedCoinInLevel, 8);
    EXPECT_EQ(screen->coinText->text, "8");
    EXPECT_EQ(PlayerProgress::Data().coin, balance + 8);
    const auto pickups = Events("pickup");
    ASSERT_EQ(pickups.size(), 1u);
    EXPECT_EQ(pickups.front()["kind"], "coin");
    EXPECT_EQ(pickups.front()["amount"], 8);
}

TEST_F(GamePlayScreenTest, HealthKitKeepsTheCounterUpAndHealsAThird) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    // Nobody shoots the hero while it heals.
    GameManager::SetEnemyState(true);
    const float full = hero->_totalHealth;
    hero->health = 10.0f;
    Place_At_Hero(PickupTemplates::kHealthKitPath);
    Seconds(0.5f);
    Controls shown = Shown();
    EXPECT_FALSE(shown.pause);
    EXPECT_TRUE(shown.counter);
    EXPECT_FALSE(shown.mine);
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(hero->health, 10.0f + HealthKitController::Heal_Amount(full));
    shown = Shown();
    EXPECT_TRUE(shown.pause && shown.counter && shown.mine);
    const auto pickups = Events("pickup");
    ASSERT_EQ(pickups.size(), 1u);
    EXPECT_EQ(pickups.front()["kind"], "health_kit");
}

}  // namespace
}  // namespace game

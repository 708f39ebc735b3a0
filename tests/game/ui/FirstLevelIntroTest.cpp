// The first level's tips over a real level: they wait for the level to be up, move on when the
// player does what they say or by themselves, never keep a tap from the level, and show once.
#include <string>

#include "GamePlayFixture.h"
#include "engine/input/InputScript.h"
#include "game/ui/FirstLevelIntro.h"

namespace game {
namespace {

class FirstLevelIntroTest : public GamePlayFixture {
  protected:
    FirstLevelIntro* Intro() const { return screen->GetComponent<FirstLevelIntro>(); }
    bool Card_Shown() const { return Intro()->card->activeInHierarchy(); }
    std::string Title() const { return Intro()->titleText->text; }
    // One input line whose time is seconds from now (positions on the 1080 x 1920 screen).
    void Play_Later(const std::string& action, double in, const std::string& rest) {
        const std::string line = action + " " + std::to_string(scene.clock().time + in) + " " + rest + "\n";
        std::string error;
        auto script = engine::InputScript::Parse(line, error);
        ASSERT_TRUE(script) << error;
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(
            std::make_shared<engine::InputScript>(std::move(*script)));
    }
};

TEST_F(FirstLevelIntroTest, StepsThroughAllTipsByItselfAndNeverShowsAgain) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    GameManager::SetEnemyState(true);
    runner.Frames(2);
    ASSERT_TRUE(Card_Shown());
    std::vector<std::string> seen{Title()};
    // No input at all, as a player who reads and waits: every tip steps aside on its own.
    for (int frame = 0; frame < 60 * 40 && Intro()->Current_Tip() < FirstLevelIntro::kTips.size(); ++frame) {
        runner.Frames(1);
        if (Card_Shown() && Title() != seen.back()) seen.push_back(Title());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"DRAG TO WALK", "TAP AN ENEMY TO TARGET IT", "STAY OUT OF THE CONES",
                                              "DROP A MINE"}));
    EXPECT_FALSE(Card_Shown());
    EXPECT_EQ(store->GetString(FirstLevelIntro::kSeenKey), "True");

    // Level 1 again (a retry): the level plays without them.
    ASSERT_NO_FATAL_FAILURE(Play(1));
    runner.Frames(30);
    EXPECT_FALSE(Card_Shown());
}

TEST_F(FirstLevelIntroTest, TapsUnderTheCardSteerAndDoingATipMovesOn) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    GameManager::SetEnemyState(true);
    runner.Frames(2);
    ASSERT_TRUE(Card_Shown());
    const engine::Vector3 start = hero->transform()->position();
    // A drag that starts on the card itself reaches the floor under it.
    ASSERT_NO_FATAL_FAILURE(Play_Later("drag", 0.1, "300 300 300 700 1.2"));
    Seconds(0.5f);
    EXPECT_TRUE(manager()->IsClickForPlayerMove);
    Seconds(1.5f);
    EXPECT_GT(engine::math::Distance(hero->transform()->position(), start), 1.0f);
    EXPECT_EQ(Title(), "TAP AN ENEMY TO TARGET IT");
    EXPECT_NE(store->GetString(FirstLevelIntro::kSeenKey), "True");
}

TEST_F(FirstLevelIntroTest, SkipEndsThemAndIsRemembered) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    GameManager::SetEnemyState(true);
    runner.Frames(2);
    ASSERT_TRUE(Card_Shown());
    ASSERT_NO_FATAL_FAILURE(Play_Later("tap", 0.1, "945 338"));
    Seconds(0.5f);
    EXPECT_FALSE(Card_Shown());
    EXPECT_EQ(store->GetString(FirstLevelIntro::kSeenKey), "True");
}

TEST_F(FirstLevelIntroTest, OnlyTheFirstLevelOfANewPlayerGetsThem) {
    struct Case {
        int level;
        bool seenBefore;
        bool due;
    };
    for (const Case& c : {Case{1, false, true}, Case{1, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.seenBefore ? ", seen before" : ""));
        if (c.seenBefore)
            store->SetString(FirstLevelIntro::kSeenKey, "True");
        else
            store->DeleteKey(FirstLevelIntro::kSeenKey);
        EXPECT_EQ(FirstLevelIntro::Is_Due(c.level), c.due);
    }
}

}  // namespace
}  // namespace game

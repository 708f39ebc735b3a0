// The bot against the real game: its touches go through the input feed, the UI's routing and
// the hero's own steering, so these fail when any link of that chain breaks.
#include <gtest/gtest.h>

#include <algorithm>

#include "Arena.h"
#include "AutoplayFixture.h"
#include "SetProgress.h"
#include "engine/core/GameObject.h"
#include "game/GameScene.h"
#include "game/combat/Enemy.h"
#include "game/combat/PlayerController.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/PlayerProgress.h"
#include "SetProgress.h"

namespace app {
namespace {

game::PlayerController* Hero() {
    return engine::FindObjectOfType<game::PlayerController>();
}

}  // namespace

TEST_F(AutoplayFixture, InAnArenaTheHeroSetsOffAndTakesTheEnemyTheBotChose) {
    Arena::Build_Scene(1);
    Autoplay& autoplay = Start_Bot(Autoplay::Mode::Arena, 1);
    ASSERT_TRUE(Run_Until([] { return Hero() != nullptr; }, 2.0f));
    const engine::Vector3 start = Hero()->transform()->position();

    // Every arena enemy stands well away from the hero's start: taking one as target means the
    // bot's drags walked the hero there and its tap landed on that enemy.
    ASSERT_TRUE(Run_Until(
        [&] {
            const game::PlayerController* hero = Hero();
            const game::Enemy* target = hero ? hero->_currentTargetEnemy.Get() : nullptr;
            return target && target->gameObject()->GetInstanceID() == autoplay.pilot().plan().id;
        },
        20.0f));
    EXPECT_GT(engine::math::Distance(Hero()->transform()->position(), start), 10.0f);
    EXPECT_EQ(autoplay.report().tally().levelsPlayed, 1);
}

// Where a 300-level run once stood still for hours: an enemy pinned half inside a wall beside
// the hero, which could neither see it nor get closer, was always the nearest target, and the
// others were never gone after.
TEST_F(AutoplayFixture, ATargetTheHeroCannotHurtIsLeftForTheOthers) {
    Arena::Build_Scene(38);
    Autoplay& autoplay = Start_Bot(Autoplay::Mode::Arena, 1);
    ASSERT_TRUE(Run_Until([] { return Hero() != nullptr && game::Enemy::enemy_list.size() >= 2; }, 5.0f));
    std::vector<game::Enemy*> enemies;
    for (const auto& ref : game::Enemy::enemy_list)
        if (game::Enemy* enemy = ref.Get()) enemies.push_back(enemy);
    ASSERT_GE(enemies.size(), 2u);
    for (std::size_t i = 2; i < enemies.size(); ++i)
        engine::Destroy(enemies[i]->gameObject());
    game::Enemy* pinned = enemies[0];
    const engine::Ref<game::Enemy> other(enemies[1]);
    pinned->Pause();
    other->Pause();
    pinned->transform()->SetPosition({-47.0f, pinned->transform()->position().y, -35.2f});
    Hero()->agent->Warp({-42.5f, Hero()->transform()->position().y, -32.5f});
    const float health = other->health;
    EXPECT_TRUE(Run_Until([&] { return !other || other->health < health; }, 120.0f))
        << autoplay.pilot().Describe();
}

TEST_F(AutoplayFixture, InTheGameTheBotTapsFromTheHomeScreenIntoALevelAndPlaysItOut) {
    game::GameScene::Build();
    Autoplay& autoplay = Start_Bot(Autoplay::Mode::Game, 1);
    ASSERT_TRUE(Run_Until([&] { return autoplay.report().tally().levelsPlayed == 1; }, 30.0f))
        << "the Play button was never pressed";
    ASSERT_TRUE(Run_Until([&] { return autoplay.finished(); }, 400.0f));
    const AutoplayTally& tally = autoplay.report().tally();
    EXPECT_EQ(tally.levelsPlayed, 1);
    EXPECT_EQ(tally.won + tally.lost, 1);
}

TEST_F(AutoplayFixture, WithCoinsToSpendTheBotShopsOnTheSelectionScreenBeforeItPlays) {
    game::GameScene::Build();
    Autoplay& autoplay = Start_Bot(Autoplay::Mode::Game, 1);
    ASSERT_TRUE(Run_Until([] { return game::GeneralDataManager::Inst() != nullptr; }, 1.0f));
    game::SetProgress(&game::GameData::currentLevelNumber, 12);
    game::SetProgress(&game::GameData::coin, 3000);
    const game::GameData& progress = game::PlayerProgress::Data();
    const std::vector<game::GunProperties> gunsBefore = game::GeneralDataManager::Inst()->gunData;

    ASSERT_TRUE(Run_Until([&] { return autoplay.report().tally().levelsPlayed == 1; }, 120.0f))
        << "the bot never went on to play";
    // What it bought it paid for with taps: the coins went, a stronger gun is in hand, and
    // nothing worth buying is left that the coins still cover.
    EXPECT_LT(progress.coin, 3000);
    const auto& guns = game::GeneralDataManager::Inst()->gunData;
    EXPECT_NE(guns, gunsBefore);
    const auto held = std::find_if(guns.begin(), guns.end(), [&](const game::GunProperties& gun) {
        return gun.gunName == progress.currentGunName;
    });
    ASSERT_NE(held, guns.end());
    EXPECT_FALSE(held->is_Lock);
    EXPECT_GT(AutoplayShopping::Gun_Strength(*held), AutoplayShopping::Gun_Strength(gunsBefore.front()));
    EXPECT_FALSE(AutoplayShop::Wanted());
}

TEST_F(AutoplayFixture, ARunWhoseLevelNeverEndsIsCalledOffAtTheCap) {
    // Nothing here ever starts or ends a level: the bot has no screen to tap and no fight.
    Autoplay& autoplay = Start_Bot(Autoplay::Mode::Game, 3);
    EXPECT_FALSE(
        Run_Until([&] { return autoplay.finished(); }, static_cast<float>(Autoplay::kLevelCap) - 1.0f));
    EXPECT_TRUE(Run_Until([&] { return autoplay.finished(); }, 5.0f));
    EXPECT_TRUE(autoplay.stalled());
    EXPECT_TRUE(autoplay.report().tally().stalled);
}

}  // namespace app

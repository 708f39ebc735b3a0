// What the bot buys, on the shipped catalogue with made-up progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AutoplayShopping.h"
#include "engine/assets/Resources.h"
#include "game/core/GameContent.h"

namespace app {
namespace {

class AutoplayShoppingTest : public ::testing::Test {
  protected:
    AutoplayShoppingTest() {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        const game::GameContent content = game::GameContent::Load();
        shelf.guns = content.allGunData;
        shelf.gunRecords = content.gunData;
        shelf.heroes = content.allPlayerData;
        shelf.heroRecords = content.playerData;
        shelf.gun = "P1";
        shelf.hero = "Viktor";
    }
    ~AutoplayShoppingTest() override { engine::Resources::Unload(); }

    game::GunProperties& Gun(const std::string& name) {
        return *std::find_if(shelf.gunRecords.begin(), shelf.gunRecords.end(),
                             [&](const game::GunProperties& gun) { return gun.gunName == name; });
    }

    Shelf shelf;
};

TEST_F(AutoplayShoppingTest, BuysOnlyWhatTheCoinsCoverAndTheLevelGateAllows) {
    const struct {
        int coins;
        int level;
        bool buys;
    } cases[] = {
        {0, 1, false},      // a new player
        {219, 30, false},   // a coin short of the cheapest upgrade
        {220, 1, true},     // the first pistol upgrade
        {100000, 1, true},  // upgrades wait for no gate
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.coins << " coins at level " << test.level);
        shelf.coins = test.coins;
        shelf.levelNumber = test.level;
        const auto purchase = AutoplayShopping::Next(shelf);
        EXPECT_EQ(purchase.has_value(), test.buys);
        if (!purchase) continue;
        EXPECT_LE(purchase->price, test.coins);
        // Nothing behind a level gate not yet reached.
        if (purchase->kind == Purchase::Kind::Unlock) {
            const auto gate = std::find_if(shelf.guns.begin(), shelf.guns.end(),
                                           [&](const auto& gun) { return gun.itemName == purchase->name; });
            if (gate != shelf.guns.end()) {
                EXPECT_LE(gate->unlockLevel, test.level);
            }
        }
        // Only what is in hand is worth upgrading.
        if (purchase->kind == Purchase::Kind::Upgrade) {
            EXPECT_TRUE(purchase->name == shelf.gun || purchase->name == shelf.hero);
        }
    }
}

TEST_F(AutoplayShoppingTest, AStrongerGunInHandIsEquippedBeforeAnythingIsBought) {
    shelf.coins = 100000;
    shelf.levelNumber = 30;
    Gun("SN1").is_Lock = false;
    auto purchase = AutoplayShopping::Next(shelf);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(*purchase, (Purchase{Purchase::Kind::Equip, Purchase::Item::Gun, "SN1", 0}));
    // Once it is equipped the pistol is left as it is.
    shelf.gun = "SN1";
    purchase = AutoplayShopping::Next(shelf);
    ASSERT_TRUE(purchase);
    EXPECT_NE(purchase->name, "P1");
}

}  // namespace
}  // namespace app

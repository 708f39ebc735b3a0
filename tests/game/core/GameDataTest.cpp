/*
 * Pins the JSON form of the saved progress and of the player and gun upgrade records, and what one
 * upgrade does to them. Texts are compared literally, so renaming or reordering a member fails
 * here, and parsing the text back has to give an equal object.
 */
#include <gtest/gtest.h>

#include "game/core/GameData.h"

namespace game {
namespace {

TEST(GameData, WritesMembersInDeclarationOrderAndReadsThemBack) {
    GameData data;
    data.currentLevelNumber = 7;
    data.currentPlayerName = "Nadia";
    data.currentGunName = "SMG1";
    data.mineCount = 3;
    data.score = 12345;
    // A negative amount has to survive writing and reading unchanged.
    data.coin = -20;
    data.dailyRewardClaimedDayCount = 4;
    data.moreGamesAd_Show_Count = 2;
    const std::string text = nlohmann::ordered_json(data).dump();
    EXPECT_EQ(text,
              R"({"currentLevelNumber":7,"currentPlayerName":"Nadia","currentGunName":"SMG1","mineCount":3,)"
              R"("score":12345,"coin":-20,"dailyRewardClaimedDayCount":4,"moreGamesAd_Show_Count":2})");
    EXPECT_EQ(nlohmann::ordered_json::parse(text).get<GameData>(), data);
}

TEST(GameData, MembersMissingFromTheTextKeepTheirDefaults) {
    // Only two members are given; reading must leave the others at the values a new GameData
    // starts with, so that a shorter text still loads.
    const auto data = nlohmann::ordered_json::parse(R"({"currentLevelNumber":4,"coin":90})").get<GameData>();
    EXPECT_EQ(data.mineCount, 1);
    EXPECT_EQ(data.currentPlayerName, "Viktor");
    EXPECT_EQ(data.currentGunName, "P1");
    EXPECT_EQ(data.currentLevelNumber, 4);
    EXPECT_EQ(data.coin, 90);
}

TEST(GameData, UpgradeRecordsKeepTheirFormAndAddEachIncrement) {
    PlayerProperties hero;
    hero.playerName = "Rook";
    hero.is_Lock = false;
    // The three numbers are min, currentValue and increment, in that order.
    hero.health = {100, 120, 20};
    hero.speed = {12, 12, 0.5f};
    EXPECT_EQ(
        nlohmann::ordered_json(hero).dump(),
        R"({"playerName":"Rook","level":1,"is_Lock":false,"health":{"min":100.0,"currentValue":120.0,)"
        R"("increment":20.0},"damage":{"min":0.0,"currentValue":0.0,"increment":0.0},"shield":{"min":0.0,)"
        R"("currentValue":0.0,"increment":0.0},"speed":{"min":12.0,"currentValue":12.0,"increment":0.5}})");
    // Each upgrade adds the increment to the current value and leaves min alone: health goes from
    // 120 to 140 with min still 100, speed from 12 to 12.5, and the level from 1 to 2.
    hero.Upgrade();
    EXPECT_EQ(hero.level, 2);
    EXPECT_FLOAT_EQ(hero.health.currentValue, 140.0f);
    EXPECT_FLOAT_EQ(hero.health.min, 100.0f);
    EXPECT_FLOAT_EQ(hero.speed.currentValue, 12.5f);

    GunProperties gun;
    gun.accuracy = {2, 2, 0.5f};
    gun.firerate = {30, 30, 4};
    gun.Upgrade();
    EXPECT_EQ(gun.level, 2);
    EXPECT_FLOAT_EQ(gun.accuracy.currentValue, 2.5f);
    EXPECT_FLOAT_EQ(gun.firerate.currentValue, 34.0f);
    const std::string gunText = nlohmann::ordered_json(gun).dump();
    // Compares positions in the text to check the order of a few members without spelling out the
    // whole record.
    EXPECT_LT(gunText.find("\"gunName\""), gunText.find("\"accuracy\""));
    EXPECT_LT(gunText.find("\"damage\""), gunText.find("\"firerate\""));
    EXPECT_EQ(nlohmann::ordered_json::parse(gunText).get<GunProperties>(), gun);
}

}  // namespace
}  // namespace game

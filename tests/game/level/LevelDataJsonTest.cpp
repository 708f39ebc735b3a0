/*
 * Checks the JSON form of LevelData in both directions. One complete sample record is written to
 * ordered JSON, inspected as text and read back for comparison. Sparse input then shows which
 * values stand when keys are absent, and mistyped input must throw. No scene or asset file is
 * involved.
 */
#include <gtest/gtest.h>

#include "game/level/LevelData.h"

namespace game {
namespace {

LevelData SampleLevel() {
    LevelData level;
    level.row = 28;
    level.column = 12;
    level.obstacle = {{"WALL_V1_MID", {-87.5, 0, -82.5}, {0, 90, 0}},
                      {"BOX_2BOX", {-62.5, 0.25, 10}, {0, 180, 0}}};
    level.floor = {{"FLOOR_TILE", {-60, 0, -20}, {12, 1, 28}}};
    level.stopPoints = {{-87.5, 0, -87.5}};
    level.enemyPoints = {{-32.5, 0, 47.5}, {-57.5, 0, 2.5}};
    level.healthChestPoint = {{-42.5, 0, -12.5}};
    level.playerPoint = {-62.5, 0, -87.5};
    return level;
}

TEST(LevelDataJson, WritesFieldsInDeclarationOrderAndReadsItBack) {
    const LevelData level = SampleLevel();
    // ordered_json keeps insertion order, while plain nlohmann::json sorts its keys and would list
    // "column" before "row".
    const nlohmann::ordered_json written = level;

    std::vector<std::string> keys;
    for (const auto& item : written.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"row", "column", "obstacle", "floor", "stopPoints",
                                              "enemyPoints", "healthChestPoint", "playerPoint"}));
    // The exact text also pins number types: an integer zero would be dumped as 0, not 0.0.
    EXPECT_EQ(
        written["obstacle"][0].dump(),
        R"({"name":"WALL_V1_MID","position":{"x":-87.5,"y":0.0,"z":-82.5},"rotation":{"x":0.0,"y":90.0,"z":0.0}})");

    EXPECT_EQ(nlohmann::json::parse(written.dump()).get<LevelData>(), level);
}

TEST(LevelDataJson, ReadsAnyKeyOrderIgnoresUnknownKeysAndKeepsDefaultsForAbsentOnes) {
    const auto level = nlohmann::json::parse(R"({
        "playerPoint": {"z": -87.5, "x": 5},
        "author": "someone",
        "column": 12,
        "obstacle": [{"rotation": {"y": 270}, "name": "WALL_V2_END1", "tint": 3}],
        "enemyPoints": [{"x": -32.5, "y": 0, "z": 47.25}]
    })")
                           .get<LevelData>();

    EXPECT_EQ(level.row, 0);
    EXPECT_EQ(level.column, 12);
    ASSERT_EQ(level.obstacle.size(), 1u);
    EXPECT_EQ(level.obstacle[0].name, "WALL_V2_END1");
    // The record had no position, so all three components stay 0; its rotation gave only y, so x
    // and z stay 0 beside 270.
    EXPECT_EQ(level.obstacle[0].position, (VectorClass{0, 0, 0}));
    EXPECT_EQ(level.obstacle[0].rotation, (VectorClass{0, 270, 0}));
    EXPECT_TRUE(level.floor.empty());
    EXPECT_TRUE(level.stopPoints.empty());
    EXPECT_TRUE(level.healthChestPoint.empty());
    EXPECT_EQ(level.enemyPoints, (std::vector<VectorClass>{{-32.5, 0, 47.25}}));
    EXPECT_EQ(level.playerPoint, (VectorClass{5, 0, -87.5}));
}

TEST(LevelDataJson, RejectsValuesThatCannotBeARecord) {
    // Each text is well-formed JSON, so parse succeeds and the exception has to come from the
    // conversion: a string for a number, a null element, an object where a list belongs, or a list
    // as the whole level.
    const char* unreadable[] = {
        R"({"row": "28"})",
        R"({"obstacle": [null]})",
        R"({"enemyPoints": [{"x": "1"}]})",
        R"({"floor": {"name": "FLOOR_TILE"}})",
        R"([1, 2, 3])",
    };
    for (const char* text : unreadable) {
        EXPECT_THROW(nlohmann::json::parse(text).get<LevelData>(), nlohmann::json::exception) << text;
    }
}

}  // namespace
}  // namespace game

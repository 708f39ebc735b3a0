/*
 * Checks the JSON table that tells the game which clip to play for each sound id. One test builds
 * the table from the real catalogue and compares its rows with the ids listed here; the other
 * feeds in a handmade row to exercise escaping and number formatting. Both parse the text again,
 * so they judge what a reader would receive.
 */
#include "soundgen/SoundTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace soundgen {
namespace {

using Json = nlohmann::ordered_json;

// Every id the game plays by name.
const std::set<std::string> kGameIds{
    "Click",         "HomeBg",      "MusicGameplay", "Reload",      "MissionComplete",
    "MissionFailed", "GunUpgrade",  "PlayerUpgrade", "GunEquip",    "DailyRewardCollect",
    "Pistol",        "SMG",         "Shotgun",       "Sniper",      "Bow",
    "Laser",         "EnemyAttack", "WallHit",       "CoinCollect", "HealthCollect",
    "Mine_Set",      "MineBlast",   "PlayerDie",     "EnemyBlast1", "EnemyBlast2",
    "Footsteps",     "PlayerHit",   "EnemySpot",     "Refused"};

TEST(SoundTable, CoversEveryGameIdOnceWithFieldsInOrder) {
    const Json table = Json::parse(soundTableJson(soundTableRows(soundCatalogue())));
    ASSERT_TRUE(table.is_array());
    std::set<std::string> ids;
    for (const Json& row : table) {
        const std::string id = row.at("id").get<std::string>();
        SCOPED_TRACE(id);
        // The second member of insert's result is false when the id was already in the set.
        EXPECT_TRUE(ids.insert(id).second) << "duplicate row";
        std::vector<std::string> keys;
        for (const auto& [key, value] : row.items())
            keys.push_back(key);
        // ordered_json keeps keys in the order of the text, where plain nlohmann::json would sort
        // them, so this checks the order as written.
        EXPECT_EQ(keys, (std::vector<std::string>{"id", "clip", "type", "playAndLoopOnStart", "clipVolume"}));
        EXPECT_EQ(row.at("clip"), "Sounds/" + id + ".wav");
        const bool music = id == "HomeBg" || id == "MusicGameplay";
        EXPECT_EQ(row.at("type"), music ? "Music" : "SoundEffect");
        // The screens start their music themselves; nothing plays when the sound manager starts.
        EXPECT_EQ(row.at("playAndLoopOnStart"), false);
        EXPECT_GT(row.at("clipVolume").get<float>(), 0.0f);
        EXPECT_LE(row.at("clipVolume").get<float>(), 1.0f);
    }
    // Set equality fails both for a listed id without a row and for a row whose id is not listed.
    EXPECT_EQ(ids, kGameIds);
}

TEST(SoundTable, TextsAreEscapedAndVolumesReadBackExactly) {
    const std::vector<SoundTableRow> rows{
        {"Odd \"id\" \\ tab\t", "Sounds/x.wav", SoundType::Music, true, 0.6f}};
    const std::string text = soundTableJson(rows);
    // The closing brace pins the end of the number: 0.6f widened to double would print as
    // 0.6000000238418579 and not match.
    EXPECT_NE(text.find("\"clipVolume\": 0.6}"), std::string::npos);
    const Json table = Json::parse(text);
    EXPECT_EQ(table[0].at("id"), "Odd \"id\" \\ tab\t");
    EXPECT_EQ(table[0].at("playAndLoopOnStart"), true);
    EXPECT_EQ(table[0].at("clipVolume").get<float>(), 0.6f);
}

}  // namespace
}  // namespace soundgen

/*
 * Checks the way from an encrypted level asset to a LevelData, including the key lookup and the
 * mirroring rules. The fixture serialises hand-made maps, encrypts them with the test key and
 * writes them as scratch assets, which Get_Level then has to find, decrypt, parse and, on request,
 * mirror. Expected mirrored maps are written out by hand rather than computed. The remaining tests
 * cover the key's sources, the cipher round trip and the rule table for single pieces.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "game/level/EncrypterDecrypter.h"
#include "game/level/LevelAssetKey.h"
#include "game/level/LevelDataManager.h"

namespace game {
namespace {

using Orientation = LevelDataManager::LevelOrientation;

// Both keys are 24 characters long, a length the key lookup accepts; the 23-character one further
// down is refused.
constexpr const char* kTestKey = "TestKey-0123456789abcdef";
constexpr const char* kSettingsKey = "Settings-Key-0123456789x";

// A 12-column map with one piece of each mirror-relevant kind and points in columns 1, 6 and
// on the mirror line itself.
LevelData HandMadeMap(double marker) {
    LevelData level;
    level.row = 28;
    level.column = 12;
    level.obstacle = {{"WALL_V1_CORNER", {-87.5, 0, -87.5}, {0, 90, 0}},
                      {"WALL_V2_END1", {-62.5, 0, -82.5}, {0, 270, 0}},
                      {"BOX_2BOX", {-60, 0, -77.5}, {0, 0, 0}}};
    level.floor = {{"FLOOR_WOOD", {-75, 0, -20}, {6, 1, 28}}};
    // The marker is the z of the only stop point, so a result shows which stored file it was read
    // from even though the maps are otherwise equal.
    level.stopPoints = {{-87.5, 0, marker}};
    level.enemyPoints = {{-62.5, 0, -72.5}, {-60, 1, -67.5}};
    level.healthChestPoint = {{-87.5, 0.5, -62.5}};
    level.playerPoint = {-62.5, 0, -87.5};
    return level;
}

// The expected image of HandMadeMap. With 12 columns the mirror line is x = -60, so each x becomes
// -120 - x: -87.5 turns into -32.5 and -75 into -45. Heights, z values, floor sizes and the marker
// stay as they were.
LevelData HandMirroredMap(double marker) {
    LevelData level;
    level.row = 28;
    level.column = 12;
    // Yaw is the old value plus the rule's amount and is not wrapped: the corner goes 90 - 90 = 0,
    // the end piece 270 + 180 = 450. The end piece also swaps END1 for END2, and the box turns
    // although it stands on the mirror line.
    level.obstacle = {{"WALL_V1_CORNER", {-32.5, 0, -87.5}, {0, 0, 0}},
                      {"WALL_V2_END2", {-57.5, 0, -82.5}, {0, 450, 0}},
                      {"BOX_2BOX", {-60, 0, -77.5}, {0, 180, 0}}};
    level.floor = {{"FLOOR_WOOD", {-45, 0, -20}, {6, 1, 28}}};
    level.stopPoints = {{-32.5, 0, marker}};
    level.enemyPoints = {{-57.5, 0, -72.5}, {-60, 1, -67.5}};
    level.healthChestPoint = {{-32.5, 0.5, -62.5}};
    level.playerPoint = {-57.5, 0, -87.5};
    return level;
}

class LevelDataManagerTest : public ::testing::Test {
  protected:
    void WriteMap(int number, const char* orientation, const LevelData& level) const {
        const nlohmann::ordered_json json = level;
        WriteAsset(number, orientation, *EncrypterDecrypter::Encrypt(json.dump(), kTestKey));
    }
    // Takes the text as it is, so a test can also plant content that WriteMap could never produce.
    void WriteAsset(int number, const char* orientation, const std::string& text) const {
        assets_.Write("Data/Level/Level_" + std::to_string(number) + "_" + orientation + ".txt", text);
    }

    // Set up before each test body, so the key used for writing the maps is also the one in the
    // environment when they are read.
    testing::EnvironmentOverride key_{LevelAssetKey::kEnvironmentOverride, kTestKey};
    testing::ScratchAssets assets_;
};

TEST_F(LevelDataManagerTest, ReadsStoredOrientationsAndMirrorsOnRequest) {
    // Map 1 is the fallback. Its marker of 1 differs from 7 and -7, so a silent fallback would
    // fail the comparisons below.
    WriteMap(1, "Default", HandMadeMap(1));
    WriteMap(7, "Default", HandMadeMap(7));
    WriteMap(7, "Reverse", HandMadeMap(-7));

    EXPECT_EQ(LevelDataManager::Get_Level(7, Orientation::Default), HandMadeMap(7));
    EXPECT_EQ(LevelDataManager::Get_Level(7, Orientation::Reverse), HandMadeMap(-7));
    // No mirrored file was written; both mirror orientations have to be derived from the stored
    // Default and Reverse maps.
    EXPECT_EQ(LevelDataManager::Get_Level(7, Orientation::DefaultMirror), HandMirroredMap(7));
    EXPECT_EQ(LevelDataManager::Get_Level(7, Orientation::ReverseMirror), HandMirroredMap(-7));
}

TEST_F(LevelDataManagerTest, MirrorLineFollowsTheColumnCount) {
    LevelData wide;
    wide.column = 25;
    wide.row = 28;
    // With 25 columns the mirror line moves to x = -27.5 and each x becomes -55 - x. The first two
    // points trade places and the third, on the line, stays.
    wide.enemyPoints = {{-87.5, 0, 0}, {32.5, 0, 0}, {-27.5, 0, 0}};
    WriteMap(1, "Default", HandMadeMap(1));
    WriteMap(3, "Default", wide);

    const auto mirrored = LevelDataManager::Get_Level(3, Orientation::DefaultMirror);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->enemyPoints, (std::vector<VectorClass>{{32.5, 0, 0}, {-87.5, 0, 0}, {-27.5, 0, 0}}));
}

TEST_F(LevelDataManagerTest, UnusableAssetsFallBackToTheFirstMapUnmirrored) {
    WriteMap(1, "Default", HandMadeMap(1));
    WriteAsset(2, "Default", "this is not base64!");
    WriteAsset(3, "Default", "QUJDREVGRw==");  // valid Base64, not whole cipher blocks
    WriteAsset(4, "Default",
               *EncrypterDecrypter::Encrypt(nlohmann::ordered_json(HandMadeMap(4)).dump(),
                                            "Another-Key-0123456789ab"));
    // These two decrypt properly and fail later: the first is cut-off JSON, the second is valid
    // JSON with a null where an obstacle record belongs.
    WriteAsset(5, "Default", *EncrypterDecrypter::Encrypt(R"({"row": 28, "obstacle": [)", kTestKey));
    WriteAsset(6, "Default", *EncrypterDecrypter::Encrypt(R"({"obstacle": [null]})", kTestKey));

    struct Case {
        int number;
        Orientation orientation;
    };
    // Maps 9 and 0 have no file at all. The mirror requests matter here because the fallback must
    // come back unmirrored, whatever orientation was asked for.
    const Case cases[] = {{9, Orientation::Default},       {9, Orientation::ReverseMirror},
                          {2, Orientation::DefaultMirror}, {3, Orientation::Default},
                          {4, Orientation::Default},       {5, Orientation::DefaultMirror},
                          {6, Orientation::Default},       {0, Orientation::Reverse}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelDataManager::Get_Level(c.number, c.orientation), HandMadeMap(1))
            << "map " << c.number << " " << LevelDataManager::OrientationName(c.orientation);
    }
}

TEST_F(LevelDataManagerTest, NoLevelWhenTheFirstMapIsUnusableToo) {
    EXPECT_FALSE(LevelDataManager::Get_Level(7, Orientation::Default));
    // Now the requested map is itself the fallback, so there is nothing left to fall back to and
    // the result must be empty.
    WriteAsset(1, "Default", "garbage");
    EXPECT_FALSE(LevelDataManager::Get_Level(1, Orientation::DefaultMirror));
}

TEST(LevelAssetKeyTest, OverrideWinsOnlyWhenValidAndTheSettingsFileIsTheBackstop) {
    testing::ScratchAssets assets;
    {
        // A null value stands for an unset variable. The inner scope ends this override before the
        // table below installs its own.
        testing::EnvironmentOverride key(LevelAssetKey::kEnvironmentOverride, nullptr);
        EXPECT_FALSE(LevelAssetKey::Load()) << "no settings file, no key";
    }
    assets.Write("Config/settings.json", std::string(R"({"levelAssetKey": ")") + kSettingsKey + "\"}");
    struct Case {
        const char* override;
        const char* expected;
    };
    // An unusable override is passed over in favour of the settings file instead of making the
    // lookup fail. The non-ASCII entry is 24 bytes long, so its length alone would not rule it
    // out.
    const Case cases[] = {{nullptr, kSettingsKey},
                          {"", kSettingsKey},
                          {"too-short", kSettingsKey},
                          {"Non-ASCII-\xc3\xa9-0123456789a", kSettingsKey},
                          {kTestKey, kTestKey}};
    for (const auto& c : cases) {
        testing::EnvironmentOverride key(LevelAssetKey::kEnvironmentOverride, c.override);
        EXPECT_EQ(LevelAssetKey::Load(), std::string(c.expected)) << (c.override ? c.override : "(unset)");
    }
    assets.Write("Config/settings.json", R"({"levelAssetKey": "only-twenty-three-chars"})");
    testing::EnvironmentOverride key(LevelAssetKey::kEnvironmentOverride, nullptr);
    EXPECT_FALSE(LevelAssetKey::Load());
}

TEST(EncrypterDecrypterTest, DecryptReadsWhatEncryptWroteAndRejectsBadKeys) {
    // The umlaut takes more than one byte in UTF-8, so the round trip has to preserve bytes
    // outside ASCII.
    const std::string json = R"({"name":"WALL_V1_MID","note":"Zäune"})";
    const auto cipherText = EncrypterDecrypter::Encrypt(json, kTestKey);
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(EncrypterDecrypter::Decrypt(*cipherText, kTestKey), json);
    EXPECT_FALSE(EncrypterDecrypter::Encrypt(json, "short"));
    EXPECT_FALSE(EncrypterDecrypter::Decrypt(*cipherText, "short"));
}

TEST(LevelMirrorRules, RotationAndNameForEveryFragment) {
    struct Case {
        const char* name;
        float yaw;
        float added;
        const char* mirroredName;
    };
    // Boxes and V1 ends turn by 180 at yaw 0 or 180, V2 middles and ends at 90 or 270. Corners get
    // +90 at 0 or 180 and -90 at the other yaws listed. Yaw is compared unnormalised: 360 does not
    // count as 0, nor -180 as 180. END1 and END2 swap only in V2 names, at each occurrence, and a
    // lower-case name matches no rule.
    const Case cases[] = {
        {"BOX_2BOX", 0, 180, "BOX_2BOX"},
        {"BOX_2BOX", 180, 180, "BOX_2BOX"},
        {"BOX_2BOX", 90, 0, "BOX_2BOX"},
        {"WALL_V1_END", 0, 180, "WALL_V1_END"},
        {"WALL_V1_END", 180, 180, "WALL_V1_END"},
        {"WALL_V1_END", 270, 0, "WALL_V1_END"},
        {"WALL_V2_MID", 90, 180, "WALL_V2_MID"},
        {"WALL_V2_MID", 270, 180, "WALL_V2_MID"},
        {"WALL_V2_MID", 0, 0, "WALL_V2_MID"},
        {"WALL_V2_END1", 90, 180, "WALL_V2_END2"},
        {"WALL_V2_END2", 270, 180, "WALL_V2_END1"},
        {"WALL_V2_END1", 180, 0, "WALL_V2_END2"},
        {"WALL_V2_END1_END1", 0, 0, "WALL_V2_END2_END2"},
        {"WALL_V1_END1", 0, 180, "WALL_V1_END1"},
        {"WALL_V1_CORNER", 0, 90, "WALL_V1_CORNER"},
        {"WALL_V1_CORNER", 180, 90, "WALL_V1_CORNER"},
        {"WALL_V2_CORNER", 90, -90, "WALL_V2_CORNER"},
        {"WALL_V2_CORNER", 270, -90, "WALL_V2_CORNER"},
        {"WALL_V1_CORNER", 360, -90, "WALL_V1_CORNER"},
        {"WALL_V1_CORNER", -90, -90, "WALL_V1_CORNER"},
        {"BOX_2BOX", -180, 0, "BOX_2BOX"},
        {"wall_v1_end", 0, 0, "wall_v1_end"},
        {"WALL_V1_MID", 90, 0, "WALL_V1_MID"},
        {"WALL_V1_SQUARE", 0, 0, "WALL_V1_SQUARE"},
    };
    for (const auto& c : cases) {
        // The function returns the amount to add, not the final yaw.
        EXPECT_EQ(LevelDataManager::Get_Rotation_For_Mirror(c.name, c.yaw), c.added)
            << c.name << " at " << c.yaw;
        EXPECT_EQ(LevelDataManager::Get_New_Name(c.name), c.mirroredName) << c.name;
    }
}

}  // namespace
}  // namespace game

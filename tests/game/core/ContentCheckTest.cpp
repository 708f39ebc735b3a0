/*
 * Runs the content check over a private copy of the game's content, once as shipped and then with
 * one thing broken at a time, and compares the problems it reports. The fixture builds the copy in
 * a temporary folder and points the global resource root there, so each test can rewrite files
 * freely; its destructor puts the root back. Damage changes one JSON value and Overwrite replaces
 * a whole file, and the next check must read the changed text from disk. The broken cases also run
 * GameContent::Load on the same files, which has to return even where the check calls the problem
 * fatal.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "game/ContentCheck.h"
#include "game/core/GameContent.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped content (no pictures, sounds or maps: the check reads none of them)
// in which a test damages one value.
class DamagedContent : public ::testing::Test {
  protected:
    // mkdtemp fills in the six X characters in place, so the pattern has to be a writable string
    // that is still alive when root_ is assigned from the returned pointer.
    DamagedContent() {
        std::string pattern = (fs::temp_directory_path() / "zandrel-content-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        const fs::path shipped = ZANDREL_TEST_ASSETS;
        for (const char* folder : {"Content", "ScriptableObjects", "Config"})
            fs::copy(shipped / folder, root_ / folder, fs::copy_options::recursive);
        // The single file below is copied by itself, and fs::copy does not create the parent
        // folder for it.
        fs::create_directories(root_ / "Data");
        fs::copy(shipped / "Data/IAP_Details.txt", root_ / "Data/IAP_Details.txt");
        engine::Resources::SetRoot(root_);
    }
    // Resources are unloaded before the root changes, so nothing loaded from the damaged copy is
    // carried over to the next test, and the folder is deleted only once the root no longer points
    // at it.
    ~DamagedContent() override {
        engine::Resources::Unload();
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        fs::remove_all(root_);
    }
    // Sets the value at `pointer` in `file` to `value` (JSON text).
    void Damage(const std::string& file, const std::string& pointer, const std::string& value) {
        // The ordered variant keeps the members in file order when the text is written back, so
        // the damaged value is the only change in content.
        nlohmann::ordered_json json;
        // The stream is a temporary that closes at the end of this statement, before the same file
        // is opened again for truncation.
        std::ifstream(root_ / file) >> json;
        // Indexing with a JSON pointer creates a member that does not exist, so a misspelled
        // pointer adds a value instead of failing here.
        json[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
        std::ofstream(root_ / file, std::ios::trunc) << json.dump(2);
    }
    // Writes the text unparsed, which allows broken JSON as well as restoring a file byte for
    // byte.
    void Overwrite(const std::string& file, const std::string& text) {
        std::ofstream(root_ / file, std::ios::trunc) << text;
    }

    fs::path root_;
};

TEST_F(DamagedContent, TheShippedContentPasses) {
    // Adds one failure per problem instead of stopping at the first, so a single run lists them
    // all.
    for (const auto& problem : ContentCheck::Run())
        ADD_FAILURE() << problem.Line();
}

// One damaged value per case: exactly that file is named, with the field in its line, and the
// start stops unless the game has a built-in value to use instead.
TEST_F(DamagedContent, EachBadValueIsNamedInOneLine) {
    struct Case {
        const char* file;
        const char* pointer;
        const char* value;
        const char* path;  // the resource path named
        const char* word;  // in the message
        bool fatal;
    };
    // Values are JSON text: "\"10\"" stores a string where 5 stores a number. The path named is
    // usually the damaged file without its extension, but a reference to a file that does not
    // exist is reported under the missing one: putting Enemy99 into LevelWiseData names
    // ScriptableObjects/Enemy/Enemy99.
    const Case cases[] = {
        {"Content/GameLinks.json", "/iosStoreLink", "5", "Content/GameLinks", "iosStoreLink", true},
        {"Content/GameLinks.json", "/androidSupportEmail", "null", "Content/GameLinks", "androidSupportEmail",
         true},
        {"Content/MoreGames.json", "/requestTimeoutSeconds", "\"10\"", "Content/MoreGames", "requestTimeout",
         false},
        {"Content/AdUnits.json", "/useTestId", "\"yes\"", "Content/AdUnits", "useTestId", false},
        {"Content/DailyReward.json", "/dailyRewardItemDatas", "[50, 75]", "Content/DailyReward", "not 7",
         true},
        {"Content/GeneralData.json", "/allPlayerData/0/unlockLevel", "\"1\"", "Content/GeneralData",
         "allPlayerData[0].unlockLevel", true},
        {"Content/GeneralData.json", "/gunData/0/gunName", "\"P9\"", "Content/GeneralData",
         "gunData[0].gunName", true},
        {"Content/GeneralData.json", "/allGunData/1/type", "\"Rifle\"", "Content/GeneralData", "Rifle", true},
        {"ScriptableObjects/Gun/P1.json", "/base/firerate/currentValue", "0", "ScriptableObjects/Gun/P1",
         "base.firerate.currentValue", true},
        {"ScriptableObjects/Gun/SMG1.json", "/base/damage/min", "0", "ScriptableObjects/Gun/SMG1",
         "base.damage.min", true},
        {"ScriptableObjects/Gun/P2.json", "/itemName", "\"P1\"", "ScriptableObjects/Gun/P2", "itemName",
         true},
        {"ScriptableObjects/Player/Viktor.json", "/base/speed/currentValue", "0",
         "ScriptableObjects/Player/Viktor", "base.speed", true},
        {"ScriptableObjects/Enemy/Enemy1.json", "/health", "0", "ScriptableObjects/Enemy/Enemy1", "health",
         true},
        {"ScriptableObjects/Enemy/Enemy2.json", "/guns", "[\"Nope\"]", "ScriptableObjects/Enemy/Enemy2",
         "Nope", true},
        {"ScriptableObjects/Enemy/Enemy3.json", "/move_speed", "\"fast\"", "ScriptableObjects/Enemy/Enemy3",
         "move_speed", true},
        {"Content/LevelWiseData.json", "/0/enemies/0", "\"Guard\"", "Content/LevelWiseData", "Guard", true},
        {"Content/LevelWiseData.json", "/0/enemies/0", "\"Enemy99\"", "ScriptableObjects/Enemy/Enemy99",
         "not found", true},
        {"Content/LevelWiseData.json", "/1/Level", "\"3 - x\"", "Content/LevelWiseData", "[1].Level", true},
        {"Content/LevelWiseData.json", "/0/enemyCount", "0", "Content/LevelWiseData", "[0].enemyCount", true},
        {"Content/LevelWiseData.json", "/0/Level", "\"2 - 2\"", "Content/LevelWiseData", "level 1", true},
        {"Data/IAP_Details.txt", "/zandrel.coins.pile/rewards/coin", "\"many\"", "Data/IAP_Details", "coin",
         true},
        {"Config/settings.json", "/levelAssetKey", "\"short\"", "Config/settings", "levelAssetKey", true},
        {"Config/StoreListings.json", "/zandrel.hotpack/price", "3.99", "Config/StoreListings", "price",
         false},
    };
    const fs::path root = root_;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.pointer + " = " + c.value);
        const fs::path file = root / c.file;
        // Read before the damage, because Damage reformats the whole file and the exact text is
        // needed to restore it.
        const std::string shipped = [&] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        Damage(c.file, c.pointer, c.value);
        const auto problems = ContentCheck::Run();
        // Exactly one problem also proves that a bad value sets off no follow-up reports. The
        // failure text tests for an empty list first, since problems[0] would not exist then.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].Line());
        EXPECT_EQ(problems[0].path, c.path);
        EXPECT_NE(problems[0].message.find(c.word), std::string::npos) << problems[0].Line();
        // With a single problem in the list, AnyFatal gives the severity of that very problem.
        EXPECT_EQ(ContentCheck::AnyFatal(problems), c.fatal);
        // The game's own content reader gets through the same file without an abort.
        GameContent::Load();
        // Both steps keep the cases independent: unloading drops what this case read, and
        // restoring the text stops the damage from adding up, which would break the count of one
        // in the next case.
        engine::Resources::Unload();
        Overwrite(c.file, shipped);
    }
}

// Two faults at once show that the check carries on after the first and reports in a fixed order:
// the missing gun comes first, then the enemies that carry it, and the links last.
TEST_F(DamagedContent, AFileThatIsNoJsonOrMissingIsNamed) {
    Overwrite("Content/GameLinks.json", "{\"iosStoreLink\": ");
    fs::remove(root_ / "ScriptableObjects/Gun/SN2.json");
    const auto problems = ContentCheck::Run();
    ASSERT_EQ(problems.size(), 5u);  // the gun's file, Enemy8 to Enemy10 that carry it, the links
    EXPECT_EQ(problems[0].path, "ScriptableObjects/Gun/SN2");
    EXPECT_NE(problems[0].message.find("not found"), std::string::npos);
    // This is the first of the enemy entries, whose message has to name the gun it cannot find.
    EXPECT_NE(problems[1].message.find("SN2"), std::string::npos);
    EXPECT_EQ(problems.back().path, "Content/GameLinks");
    EXPECT_EQ(problems.back().message, "not JSON");
    GameContent::Load();
}

}  // namespace
}  // namespace game

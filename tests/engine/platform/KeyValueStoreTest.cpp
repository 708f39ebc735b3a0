/*
 * Tests the key-value store against real files: values and their kinds across a reopen, unreadable
 * records kept aside, damaged files replaced, a fallback to memory, and the choice of data folder.
 * Most cases write through one store, let it close at the end of a scope, and read through a
 * second one on the same folder, so the second sees what reached the disk. Recovery cases also
 * look at the folder's files and the captured log.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EnvironmentOverride.h"
#include "TempDirectory.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Finds the files recovery has renamed, recognised by the store's file name followed by
// ".corrupt-". The order is whatever the directory gives, so callers with more than one match
// cannot rely on it.
std::vector<fs::path> MovedAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    const std::string prefix = std::string(KeyValueStore::kFileName) + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

// Keeps the lines logged at warning level and above while it lives.
class LogCapture {
  public:
    LogCapture() : previousLevel_(Log::Level()) {
        Log::SetLevel(LogLevel::Warning);
        // The sink holds a pointer to this object, and each line is copied into a string because
        // the view need not outlive the call.
        Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() {
        // The sink goes first, while lines_ still exists; a line logged after this object died
        // would otherwise be appended to a destroyed vector.
        Log::SetSink({});
        Log::SetLevel(previousLevel_);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    LogLevel previousLevel_;
    std::vector<std::string> lines_;
};

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // Each call opens the same folder again, so tests that reopen put the first store in its own
    // scope to close it beforehand.
    std::unique_ptr<KeyValueStore> OpenStore() const { return KeyValueStore::Open(dir_.Path()); }
    fs::path StoreFile() const { return dir_.Path() / KeyValueStore::kFileName; }

    testing::TempDirectory dir_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    // The s suffix keeps the NUL and what follows, 12 characters in all; a plain literal turned
    // into a string would stop after "before".
    const std::string textWithNul = "before\0after"s;
    {
        auto store = OpenStore();
        ASSERT_TRUE(store->IsPersistent());
        store->SetString("GameData", R"({"currentLevelNumber":3,"currentPlayerName":"Viktor"})");
        store->SetString("PaidAdsRemove", "True");
        store->SetString("Empty", "");
        store->SetString("Binary", textWithNul);
        store->SetString("Ünïcode ключ", "日本語");
        // This key is full of SQL syntax. Reading it back below shows that keys are treated as
        // data and never become part of a statement.
        store->SetString("'); DROP TABLE entries; --", "quoted");
        store->SetInt("Music", 0);
        store->SetInt("Lowest", INT_MIN);
        store->SetInt("Highest", INT_MAX);
        // Setting a key again replaces its kind as well as its value: after the reopen GetInt
        // gives 2, and GetString falls back to its default.
        store->SetString("ChangesKind", "text first");
        store->SetInt("ChangesKind", 2);
        store->SetInt("Deleted", 1);
        store->DeleteKey("Deleted");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("GameData"), R"({"currentLevelNumber":3,"currentPlayerName":"Viktor"})");
    EXPECT_EQ(store->GetString("PaidAdsRemove"), "True");
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
    EXPECT_EQ(store->GetString("Binary"), textWithNul);
    EXPECT_EQ(store->GetString("Ünïcode ключ"), "日本語");
    EXPECT_EQ(store->GetString("'); DROP TABLE entries; --"), "quoted");
    // The default differs from the stored 0, so a lost value would show up as 1.
    EXPECT_EQ(store->GetInt("Music", 1), 0);
    EXPECT_EQ(store->GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(store->GetInt("Highest"), INT_MAX);
    EXPECT_EQ(store->GetInt("ChangesKind"), 2);
    EXPECT_EQ(store->GetString("ChangesKind", "not text"), "not text");
    EXPECT_FALSE(store->HasKey("Deleted"));
}

TEST_F(KeyValueStoreTest, AbsentKeysAndKeysOfTheOtherKindReadAsDefaults) {
    auto store = OpenStore();
    store->SetInt("Sound", 1);
    store->SetString("UserGiveRating", "False");

    EXPECT_FALSE(store->HasKey("DailyRewardOpenDate"));
    EXPECT_EQ(store->GetString("DailyRewardOpenDate"), "");
    EXPECT_EQ(store->GetString("DailyRewardOpenDate", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("SplashInterstitialShowCount"), 0);
    EXPECT_EQ(store->GetInt("SplashInterstitialShowCount", 1), 1);

    // HasKey ignores the kind, while the getters do not convert: the integer 1 is not read as the
    // text "1", and "False" gives the integer default 7.
    EXPECT_TRUE(store->HasKey("Sound"));
    EXPECT_EQ(store->GetString("Sound"), "");
    EXPECT_EQ(store->GetString("Sound", "fallback"), "fallback");
    EXPECT_TRUE(store->HasKey("UserGiveRating"));
    EXPECT_EQ(store->GetInt("UserGiveRating", 7), 7);
}

TEST_F(KeyValueStoreTest, UnreadableRecordsAreKeptAsideOnceEachAndSurviveOverwriting) {
    {
        auto store = OpenStore();
        store->SetString("GameData", "{broken");
        EXPECT_EQ(store->SetAside("GameData"), "GameData.unreadable");
        EXPECT_EQ(store->SetAside("GameData"), "GameData.unreadable");  // same text, no second copy
        store->SetString("GameData", "{}");
        store->SetString("GameData", "{broken again");
        // The first name already holds different text, so the new copy gets a numbered name and
        // the older one is kept.
        EXPECT_EQ(store->SetAside("GameData"), "GameData.unreadable-2");
        store->SetString("GameData", "{}");
        store->SetInt("Music", 1);
        // Just text can be set aside. An integer or an absent key yields no name, and no copy is
        // made.
        EXPECT_EQ(store->SetAside("Music"), "");
        EXPECT_EQ(store->SetAside("Absent"), "");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("GameData"), "{}");
    EXPECT_EQ(store->GetString("GameData.unreadable"), "{broken");
    EXPECT_EQ(store->GetString("GameData.unreadable-2"), "{broken again");
    EXPECT_FALSE(store->HasKey("Music.unreadable"));
}

TEST_F(KeyValueStoreTest, DeleteAllReachesTheDisk) {
    {
        auto store = OpenStore();
        store->SetString("GameData", "{}");
        store->SetInt("Music", 1);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("GameData"));
        // Written after DeleteAll and expected to survive the reopen, so the clearing has to take
        // effect in order and not at closing time.
        store->SetInt("Sound", 0);
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("GameData"));
    EXPECT_FALSE(store->HasKey("Music"));
    EXPECT_EQ(store->GetInt("Sound", 1), 0);
}

TEST_F(KeyValueStoreTest, SaveLeavesEverythingInTheMainFile) {
    // This store has to stay open until the copy is made: closing the last SQLite connection folds
    // in the log by itself, which would hide a Save that did nothing.
    auto store = OpenStore();
    store->SetString("GameData", "saved");
    store->Save();
    // A copy of the main file alone, taken while the store is still open, holds the value: the
    // write-ahead log has been folded in.
    testing::TempDirectory copy;
    fs::copy_file(StoreFile(), copy.Path() / KeyValueStore::kFileName);
    EXPECT_EQ(KeyValueStore::Open(copy.Path())->GetString("GameData"), "saved");
}

// Writes a healthy store, big enough to span many pages, whose file the cases then spoil.
void WriteRealStore(const fs::path& dir) {
    auto store = KeyValueStore::Open(dir);
    // 300 values of 200 bytes make 60,000 bytes, far more than the 12,288 that the truncating case
    // leaves, so that cut is certain to remove real data.
    for (int i = 0; i < 300; ++i)
        store->SetString("key" + std::to_string(i), std::string(200, 'x'));
}

void WriteForeignSqliteFile(const fs::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // A valid database that has an `entries` table with unrelated columns, so neither being SQLite
    // nor the table's name is enough for a file to be accepted.
    sqlite3_exec(connection, "CREATE TABLE entries (name, score); INSERT INTO entries VALUES ('a', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

TEST(KeyValueStoreRecovery, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        // Gets the folder as well as the file, because some cases first write a healthy store
        // there and then damage it.
        std::function<void(const fs::path& dir, const fs::path& file)> spoil;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path&, const fs::path& file) {
             std::string garbage(5000, '\0');
             for (std::size_t i = 0; i < garbage.size(); ++i) {
                 // Each byte is i * 131 + 7 cut to eight bits, starting 7, 138, 13, so the garbage
                 // is the same on every run.
                 garbage[i] = static_cast<char>(i * 131 + 7);
             }
             WriteFile(file, garbage);
         }},
        {"a text file", [](const fs::path&, const fs::path& file) { WriteFile(file, "not a database\n"); }},
        {"a truncated database",
         [](const fs::path& dir, const fs::path& file) {
             WriteRealStore(dir);
             fs::resize_file(file, 3 * 4096);
         }},
        {"a header that lies about the page size",
         [](const fs::path& dir, const fs::path& file) {
             WriteRealStore(dir);
             std::string bytes = ReadFile(file);
             // SQLite keeps the page size as two big-endian bytes at offset 16. Changing the high
             // byte alone turns 0x1000, which is 4096, into 0x0300, which is 768.
             bytes[16] = 0x03;  // page size 0x0300, not a power of two
             WriteFile(file, bytes);
         }},
        {"a SQLite file of someone else's",
         [](const fs::path&, const fs::path& file) { WriteForeignSqliteFile(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDirectory dir;
        const fs::path file = dir.Path() / KeyValueStore::kFileName;
        c.spoil(dir.Path(), file);
        // Taken before Open touches the file, to compare with the moved one byte for byte.
        const std::string spoiled = ReadFile(file);

        // Starts before Open, so the warning about the moved file is caught; the first line logged
        // has to name that file.
        LogCapture log;
        {
            auto store = KeyValueStore::Open(dir.Path());
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_FALSE(store->HasKey("key1"));
            store->SetString("AfterRecovery", "works");
        }
        const auto movedAside = MovedAsideFiles(dir.Path());
        ASSERT_EQ(movedAside.size(), 1u);
        // Compared inside EXPECT_TRUE, so a mismatch does not print whole binary files.
        EXPECT_TRUE(ReadFile(movedAside[0]) == spoiled) << "the moved file was changed";
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines().front().find(movedAside[0].filename().string()), std::string::npos)
            << log.Lines().front();

        EXPECT_EQ(KeyValueStore::Open(dir.Path())->GetString("AfterRecovery"), "works");
        // The second open finds a healthy store and moves nothing. A count of 2 would mean that
        // recovery runs again on a good file.
        EXPECT_EQ(MovedAsideFiles(dir.Path()).size(), 1u);
    }
}

TEST_F(KeyValueStoreTest, UnwritableDataDirectoryGivesAWorkingStoreInMemory) {
    // A plain file in the path stops the folder from being made whatever rights the user has,
    // which permission bits would not do for root.
    WriteFile(dir_.Path() / "a-file", "x");
    LogCapture log;
    auto store = KeyValueStore::Open(dir_.Path() / "a-file" / "data");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_FALSE(log.Lines().empty());

    store->SetString("GameData", "{}");
    store->SetInt("Music", 0);
    // With no file behind the store, Save has nothing to write to, and the values must still read
    // back afterwards.
    store->Save();
    EXPECT_EQ(store->GetString("GameData"), "{}");
    EXPECT_EQ(store->GetInt("Music", 1), 0);
    store->DeleteKey("Music");
    EXPECT_FALSE(store->HasKey("Music"));
}

using zandrel_test::EnvironmentOverride;

TEST(KeyValueStoreDataDir, FlagThenEnvironmentThenXdgThenHome) {
    struct Case {
        std::optional<std::string> flag;
        const char* dataDir;
        const char* xdgDataHome;
        fs::path expected;
    };
    // Each source is used when those before it are missing or empty. The flag and ZANDREL_DATA_DIR
    // are taken as they are, while the other two get a "zandrel" folder added: "/xdg" becomes
    // "/xdg/zandrel". A relative XDG_DATA_HOME is passed over, so "relative/xdg" ends up under
    // HOME.
    const Case cases[] = {
        {"/flag/dir", "/env/dir", "/xdg", "/flag/dir"},
        {"", "/env/dir", "/xdg", "/env/dir"},
        {std::nullopt, "/env/dir", "/xdg", "/env/dir"},
        {std::nullopt, "", "/xdg", "/xdg/zandrel"},
        {std::nullopt, nullptr, "/xdg", "/xdg/zandrel"},
        {std::nullopt, nullptr, "relative/xdg", "/home/player/.local/share/zandrel"},
        {std::nullopt, nullptr, nullptr, "/home/player/.local/share/zandrel"},
    };
    // Stays in place for all the rows, while the other two overrides are made anew for each one.
    const EnvironmentOverride home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const EnvironmentOverride dataDir("ZANDREL_DATA_DIR", c.dataDir);
        const EnvironmentOverride xdgDataHome("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(KeyValueStore::ResolveDataDir(c.flag), c.expected);
    }
}

}  // namespace
}  // namespace engine

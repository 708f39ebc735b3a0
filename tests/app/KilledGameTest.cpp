// The real game, killed with SIGKILL at many moments of a paid purchase on the slow test store
// and of a daily reward claim. Afterwards the save must pass SQLite's integrity check and hold
// each grant exactly once: the purchase's coins once it was charged (delivered again at the
// next start when the kill came first), the claim's coins with its day and date or neither.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "IntegrityCheck.h"
#include "engine/platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

class ScratchDirectory {
  public:
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "zandrel-killed-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// Starts the game with its event log on a pipe; kills it `delayMicros` after `killAfterLines`
// event lines have come (never, when the run ends first), so kills land between the events as
// well as at them. Returns the number of lines read.
int RunGame(const std::vector<std::string>& args, int killAfterLines, int delayMicros = 0) {
    int out[2];
    if (pipe(out) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        close(out[0]);
        std::vector<char*> argv;
        std::string binary = ZANDREL_GAME_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies = args;
        for (std::string& arg : copies)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    int lines = 0;
    bool killed = false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i)
            if (buffer[i] == '\n') ++lines;
        if (!killed && lines >= killAfterLines) {
            if (delayMicros > 0) usleep(static_cast<useconds_t>(delayMicros));
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(out[0]);
    waitpid(child, nullptr, 0);
    return lines;
}

using testing_support::IntegrityCheck;

struct Saved {
    int coin = 0;
    int dailyDays = 0;
    std::string dailyDate;
};

Saved ReadSave(const fs::path& dir) {
    auto store = engine::KeyValueStore::Open(dir);
    Saved saved;
    if (store->HasKey("GameData")) {
        const auto json = nlohmann::json::parse(store->GetString("GameData"));
        saved.coin = json.value("coin", 0);
        saved.dailyDays = json.value("dailyRewardClaimedDayCount", 0);
    }
    saved.dailyDate = store->GetString("DailyRewardOpenDate");
    return saved;
}

fs::path WriteScript(const fs::path& dir, const std::string& text) {
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << text;
    return file;
}

// The account's transactions so far and those still pending, from its file.
std::pair<int, std::size_t> Account(const fs::path& dir) {
    std::ifstream in(dir / "purchase-account.json");
    if (!in) return {0, 0};
    const auto json = nlohmann::json::parse(in);
    return {json.at("nextTransaction").get<int>() - 1, json.at("pending").size()};
}

std::mt19937 Random() {
    const unsigned seed = std::random_device{}();
    std::cout << "seed " << seed << "\n";
    return std::mt19937(seed);
}

TEST(KilledGame, APurchaseIsGrantedOnceWhereverTheGameIsKilled) {
    // Home at 7.4 s; the shop, its 1000-coin pack, the payment sheet's BUY; paid 5 s later.
    const std::string buy = "tap 9.0 960 760\ntap 10.0 224 752\ntap 11.0 540 1610\n";
    const std::vector<std::string> common = {"--headless", "--store", "slow", "--seed", "3"};
    int wholeRun = 0;
    {
        ScratchDirectory dir;
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--data-dir", dir.Path().string(), "--script",
                                 WriteScript(dir.Path(), buy).string(), "--events", "-", "--frames", "1200"});
        wholeRun = RunGame(args, 1 << 30);
        ASSERT_EQ(ReadSave(dir.Path()).coin, 1000) << "the purchase does not go through unkilled";
        ASSERT_EQ(Account(dir.Path()), (std::pair<int, std::size_t>{1, 0}));
    }
    std::mt19937 random = Random();
    for (int round = 0; round < 24; ++round) {
        ScratchDirectory dir;
        const int killAfter = std::uniform_int_distribution<int>(1, wholeRun)(random);
        const int delay = std::uniform_int_distribution<int>(0, 20000)(random);
        SCOPED_TRACE("killed " + std::to_string(delay) + " us after event line " + std::to_string(killAfter) +
                     " of " + std::to_string(wholeRun));
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--data-dir", dir.Path().string(), "--script",
                                 WriteScript(dir.Path(), buy).string(), "--events", "-", "--frames", "1200"});
        RunGame(args, killAfter, delay);
        const fs::path file = dir.Path() / engine::KeyValueStore::kFileName;
        if (fs::exists(file)) {
            EXPECT_EQ(IntegrityCheck(file), "ok");
        }

        // The next start: the store comes up in 3 s and hands over what is still pending.
        std::vector<std::string> again = common;
        again.insert(again.end(), {"--data-dir", dir.Path().string(), "--frames", "600"});
        RunGame(again, 1 << 30);
        const auto [charged, pending] = Account(dir.Path());
        EXPECT_EQ(pending, 0u);
        EXPECT_EQ(ReadSave(dir.Path()).coin, 1000 * charged);
    }
}

TEST(KilledGame, ADailyClaimKeepsItsCoinsDayAndDateTogether) {
    // The day before was claimed at level 3: the popup opens by itself at 8.4 s; CLAIM pays 50.
    const std::string claim = "tap 9.5 540 1336\n";
    auto prepare = [](const fs::path& dir) {
        auto store = engine::KeyValueStore::Open(dir);
        store->SetString("GameData", R"({"currentLevelNumber":3})");
        store->SetString("DailyRewardOpenDate", "10/03/2024");
    };
    auto args = [&claim](const fs::path& dir) {
        return std::vector<std::string>{"--headless",
                                        "--data-dir",
                                        dir.string(),
                                        "--now",
                                        "2024-03-11 09:00:00",
                                        "--script",
                                        WriteScript(dir, claim).string(),
                                        "--events",
                                        "-",
                                        "--frames",
                                        "720"};
    };
    int wholeRun = 0;
    {
        ScratchDirectory dir;
        prepare(dir.Path());
        wholeRun = RunGame(args(dir.Path()), 1 << 30);
        const Saved saved = ReadSave(dir.Path());
        ASSERT_EQ(saved.coin, 50) << "the claim does not go through unkilled";
        ASSERT_EQ(saved.dailyDate, "11/03/2024");
    }
    std::mt19937 random = Random();
    for (int round = 0; round < 24; ++round) {
        ScratchDirectory dir;
        prepare(dir.Path());
        const int killAfter = std::uniform_int_distribution<int>(1, wholeRun)(random);
        const int delay = std::uniform_int_distribution<int>(0, 20000)(random);
        SCOPED_TRACE("killed " + std::to_string(delay) + " us after event line " + std::to_string(killAfter) +
                     " of " + std::to_string(wholeRun));
        RunGame(args(dir.Path()), killAfter, delay);
        EXPECT_EQ(IntegrityCheck(dir.Path() / engine::KeyValueStore::kFileName), "ok");
        const Saved saved = ReadSave(dir.Path());
        if (saved.dailyDate == "11/03/2024") {
            EXPECT_EQ(saved.coin, 50);
            EXPECT_EQ(saved.dailyDays, 1);
        } else {
            EXPECT_EQ(saved.dailyDate, "10/03/2024");
            EXPECT_EQ(saved.coin, 0);
            EXPECT_EQ(saved.dailyDays, 0);
        }
    }
}

}  // namespace

// A writer process is killed with SIGKILL at random moments; every value it had finished setting
// must still be there, and the file must open cleanly without being treated as damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "IntegrityCheck.h"
#include "TempDirectory.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kRoundStride = 1'000'000;

std::string KeyFor(int round, std::int32_t index) {
    return "round" + std::to_string(round) + "-" + std::to_string(index);
}

// Runs in the child: sets values until killed, reporting each index after its Set returned.
[[noreturn]] void WriteUntilKilled(const fs::path& dir, int round, int reportFd) {
    auto store = KeyValueStore::Open(dir);
    for (std::int32_t index = 0; index < kRoundStride; ++index) {
        if (index % 2 == 0) {
            store->SetInt(KeyFor(round, index), index);
        } else {
            store->SetString(KeyFor(round, index), "value " + std::to_string(index));
        }
        store->SetInt("Latest", round * kRoundStride + index);
        if (write(reportFd, &index, sizeof index) != sizeof index) break;
    }
    _exit(0);
}

bool HoldsWhatWasWritten(const KeyValueStore& store, int round, std::int32_t index) {
    if (index % 2 == 0) return store.GetInt(KeyFor(round, index), -1) == index;
    return store.GetString(KeyFor(round, index)) == "value " + std::to_string(index);
}

bool ReadReport(int fd, std::int32_t* index) {
    ssize_t got;
    do {
        got = read(fd, index, sizeof *index);
    } while (got < 0 && errno == EINTR);
    // Reports are smaller than PIPE_BUF, so each arrives whole or not at all.
    return got == sizeof *index;
}

using testing_support::IntegrityCheck;

TEST(KeyValueStoreCrash, KilledWriterLosesNothingItHadSet) {
    testing::TempDirectory dir;
    const fs::path file = dir.Path() / KeyValueStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(reports[0]);
            WriteUntilKilled(dir.Path(), round, reports[1]);
        }
        close(reports[1]);

        // Zero kills the child while it may still be creating or opening the file.
        const std::size_t killAfter = std::uniform_int_distribution<std::size_t>(0, 300)(random);
        std::vector<std::int32_t> written;
        std::int32_t index = 0;
        while (written.size() < killAfter && ReadReport(reports[0], &index))
            written.push_back(index);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (ReadReport(reports[0], &index))
            written.push_back(index);
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (fs::exists(file)) {
            EXPECT_EQ(IntegrityCheck(file), "ok");
        }
        auto store = KeyValueStore::Open(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        std::vector<std::int32_t> lost;
        for (const std::int32_t each : written) {
            if (!HoldsWhatWasWritten(*store, round, each)) lost.push_back(each);
        }
        EXPECT_TRUE(lost.empty()) << lost.size() << " of " << written.size() << " values lost, the first is "
                                  << lost.front();
        if (!written.empty()) {
            EXPECT_GE(store->GetInt("Latest"), round * kRoundStride + written.back());
        }
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        }
    }
}

// Runs in the child: each batch moves every key of a group to the batch's number together, as a
// grant and its "given" note move together; reports each number once its batch has ended. It
// goes on from the number the last child left behind.
[[noreturn]] void WriteBatchesUntilKilled(const fs::path& dir, int reportFd) {
    auto store = KeyValueStore::Open(dir);
    for (std::int32_t batch = store->GetInt("group0", 0) + 1; batch < kRoundStride; ++batch) {
        {
            KeyValueStore::Batch together(*store);
            for (int key = 0; key < 8; ++key) {
                if (key % 2 == 0) {
                    store->SetInt("group" + std::to_string(key), batch);
                } else {
                    store->SetString("group" + std::to_string(key), std::to_string(batch));
                }
            }
        }
        if (write(reportFd, &batch, sizeof batch) != sizeof batch) break;
    }
    _exit(0);
}

TEST(KeyValueStoreCrash, KilledBatchLeavesAllOfItsWritesOrNone) {
    testing::TempDirectory dir;
    const fs::path file = dir.Path() / KeyValueStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    std::int32_t lastReported = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(reports[0]);
            WriteBatchesUntilKilled(dir.Path(), reports[1]);
        }
        close(reports[1]);
        const std::size_t killAfter = std::uniform_int_distribution<std::size_t>(0, 200)(random);
        std::int32_t batch = 0;
        for (std::size_t got = 0; got < killAfter && ReadReport(reports[0], &batch); ++got)
            lastReported = batch;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (ReadReport(reports[0], &batch))
            lastReported = batch;
        close(reports[0]);

        if (fs::exists(file)) {
            EXPECT_EQ(IntegrityCheck(file), "ok");
        }
        auto store = KeyValueStore::Open(dir.Path());
        const int first = store->GetInt("group0", 0);
        for (int key = 1; key < 8; ++key) {
            const std::string name = "group" + std::to_string(key);
            const int value = key % 2 == 0 ? store->GetInt(name, 0)
                                           : (store->HasKey(name) ? std::stoi(store->GetString(name)) : 0);
            EXPECT_EQ(value, first) << name;
        }
        EXPECT_GE(first, lastReported);
    }
}

}  // namespace
}  // namespace engine

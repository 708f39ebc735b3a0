/*
 * Checks that a lock on a data folder admits one holder at a time, both between objects in one
 * process and between processes. One case walks a lock through acquiring, moving and leaving
 * scope, one kills a forked holder, and one asks for a folder that cannot exist.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "TempDirectory.h"
#include "engine/platform/DataDirectoryLock.h"

namespace engine {
namespace {

using Outcome = DataDirectoryLock::Outcome;

TEST(DataDirectoryLock, OneCopyHoldsTheFolderUntilItLetsGo) {
    testing::TempDirectory directory;
    const auto folder = directory.Path() / "save";  // made by the lock when missing
    {
        DataDirectoryLock first = DataDirectoryLock::Acquire(folder);
        ASSERT_EQ(first.outcome(), Outcome::Held) << first.problem();
        const DataDirectoryLock second = DataDirectoryLock::Acquire(folder);
        EXPECT_EQ(second.outcome(), Outcome::HeldElsewhere);
        EXPECT_NE(second.problem().find(folder.string()), std::string::npos) << second.problem();
        // The hold has to travel with the move. If moving dropped it, the Acquire on the next line
        // would report Held.
        DataDirectoryLock moved = std::move(first);
        EXPECT_EQ(DataDirectoryLock::Acquire(folder).outcome(), Outcome::HeldElsewhere);
    }
    EXPECT_EQ(DataDirectoryLock::Acquire(folder).outcome(), Outcome::Held);
}

TEST(DataDirectoryLock, AKilledHolderFreesTheFolder) {
    testing::TempDirectory directory;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const DataDirectoryLock lock = DataDirectoryLock::Acquire(directory.Path());
        const char held = lock.outcome() == Outcome::Held ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        for (;;)
            pause();
    }
    char held = 0;
    // Blocks until the child has tried for the lock; without this wait the parent's Acquire could
    // get there first.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(DataDirectoryLock::Acquire(directory.Path()).outcome(), Outcome::HeldElsewhere);
    kill(child, SIGKILL);
    // kill returns before the child is gone. Reaping it first ensures the last Acquire does not
    // race with a process that is still dying.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataDirectoryLock::Acquire(directory.Path()).outcome(), Outcome::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(DataDirectoryLock, AFolderThatCannotBeMadeIsUnavailableNotHeld) {
    testing::TempDirectory directory;
    // A plain file used as a parent makes creating "save" below it fail.
    const auto blocker = directory.Path() / "file";
    {
        FILE* f = std::fopen(blocker.c_str(), "w");
        std::fclose(f);
    }
    EXPECT_EQ(DataDirectoryLock::Acquire(blocker / "save").outcome(), Outcome::Unavailable);
}

}  // namespace
}  // namespace engine

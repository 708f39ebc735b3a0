/*
 * Checks the conversion between clock moments and the date texts the game uses, and the ways of
 * overriding the current time. The override is shared by the whole process, so the second test
 * ends by returning to device time.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/core/GameClock.h"

namespace game {
namespace {

TEST(GameClock, ReadsAndWritesTheGameDateForms) {
    const auto moment = GameClock::ParseIso("2024-02-29 07:05:09");
    ASSERT_TRUE(moment);
    EXPECT_EQ(GameClock::FormatDate(*moment), "29/02/2024");
    EXPECT_EQ(GameClock::FormatDateTime(*moment), "29/02/2024 07:05:09");
    EXPECT_EQ(GameClock::ParseDateTime("29/02/2024 07:05:09"), moment);

    // 2023 has no 29 February, unlike 2024 above; the rest break a range, a two-digit field or the
    // end of the text.
    for (const char* bad : {"2023-02-29 07:05:09", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                            "2024-01-01 1:00:00", "2024-01-01 01:00:00 trailing"})
        EXPECT_FALSE(GameClock::ParseIso(bad)) << bad;
    for (const char* bad : {"", "29/02/2024", "2/9/2024 07:05:09", "31/04/2024 00:00:00"})
        EXPECT_FALSE(GameClock::ParseDateTime(bad)) << bad;
}

TEST(GameClock, RunsOnFromTheMomentItWasSetToOrStaysFrozenThere) {
    const auto start = *GameClock::ParseIso("2030-12-31 23:59:59");
    GameClock::SetNow(start);
    const auto now = GameClock::Now();
    EXPECT_GE(now, start);
    EXPECT_LT(now - start, std::chrono::seconds(5));
    GameClock::Freeze(start);
    // Longer than a second, so a clock that still ran would show a different time even at
    // whole-second precision.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(GameClock::Now(), start);
    GameClock::UseDeviceTime();
}

}  // namespace
}  // namespace game

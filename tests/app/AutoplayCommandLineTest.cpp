/*
 * Checks how the autoplay flags become options, which combinations are refused, and when
 * AutoplayGoal calls a run finished. The parser reports trouble in an error string that is empty
 * on success, so the tests assert on it before they read the options. Met takes the attempts made
 * first and the level reached second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoplayGoal.h"
#include "CommandLine.h"

using app::ParseCommandLine;

TEST(AutoplayCommandLine, ReadsTheBotsFlags) {
    const auto r = ParseCommandLine({"--headless", "--autoplay", "--levels", "30"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.levels, 30);
    const auto arena = ParseCommandLine({"--arena", "3", "--autoplay"});
    ASSERT_EQ(arena.error, "");
    EXPECT_TRUE(arena.options.autoplay);
    EXPECT_FALSE(ParseCommandLine({}).options.autoplay);
}

TEST(AutoplayCommandLine, AttemptsAndTheLevelToReachEndTheRunWhicheverComesFirst) {
    const auto until = ParseCommandLine({"--autoplay", "--until-level", "12"});
    ASSERT_EQ(until.error, "");
    // Only the level counts: losing on the way does not end the run.
    const auto reach = app::AutoplayGoal::From(until.options.levels, until.options.untilLevel);
    // 500 attempts at level 11 do not finish the run, while 11 attempts that reach level 12 do.
    EXPECT_FALSE(reach.Met(500, 11));
    EXPECT_TRUE(reach.Met(11, 12));
    const auto both = ParseCommandLine({"--autoplay", "--until-level", "12", "--levels", "20"});
    ASSERT_EQ(both.error, "");
    const auto first = app::AutoplayGoal::From(both.options.levels, both.options.untilLevel);
    // With limits of 20 attempts and level 12, the first case ends on attempts, the second on the
    // level, and the third is one short of both.
    EXPECT_TRUE(first.Met(20, 5));
    EXPECT_TRUE(first.Met(14, 12));
    EXPECT_FALSE(first.Met(19, 11));
    // Neither named: one attempt, won or lost.
    const auto plain = app::AutoplayGoal::From(std::nullopt, std::nullopt);
    EXPECT_FALSE(plain.Met(0, 1));
    EXPECT_TRUE(plain.Met(1, 1));
}

TEST(AutoplayCommandLine, RejectsWhatTheBotCannotDo) {
    // Covers values that are absent, zero or not numbers, limits given without --autoplay, level 1
    // as a target, and autoplay mixed with limits in an arena or with another mode.
    const std::vector<std::vector<std::string>> bad = {
        {"--autoplay", "--levels"},
        {"--autoplay", "--levels", "0"},
        {"--autoplay", "--levels", "many"},
        {"--levels", "3"},
        {"--until-level", "3"},
        {"--autoplay", "--until-level", "1"},
        {"--autoplay", "--until-level", "x"},
        {"--autoplay", "--arena", "2", "--until-level", "3"},
        {"--autoplay", "--arena", "2", "--levels", "3"},
        {"--autoplay", "--demo"},
        {"--autoplay", "--view-level", "4"},
        {"--autoplay", "--script", "walk.txt"},
    };
    for (const auto& arguments : bad) {
        std::string line;
        // Joins the arguments so that a failure shows which row was accepted.
        for (const auto& a : arguments)
            line += a + " ";
        EXPECT_NE(ParseCommandLine(arguments).error, "") << line;
    }
}

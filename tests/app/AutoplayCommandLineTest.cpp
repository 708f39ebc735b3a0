#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    EXPECT_EQ(arena.options.levels, 1);
    EXPECT_FALSE(ParseCommandLine({}).options.autoplay);
}

TEST(AutoplayCommandLine, RejectsWhatTheBotCannotDo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--autoplay", "--levels"},
        {"--autoplay", "--levels", "0"},
        {"--autoplay", "--levels", "many"},
        {"--levels", "3"},
        {"--autoplay", "--arena", "2", "--levels", "3"},
        {"--autoplay", "--demo"},
        {"--autoplay", "--view-level", "4"},
        {"--autoplay", "--script", "walk.txt"},
    };
    for (const auto& arguments : bad) {
        std::string line;
        for (const auto& a : arguments)
            line += a + " ";
        EXPECT_NE(ParseCommandLine(arguments).error, "") << line;
    }
}

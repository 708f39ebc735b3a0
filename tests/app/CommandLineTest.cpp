#include <gtest/gtest.h>

#include "CommandLine.h"

using app::ParseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    const auto r = ParseCommandLine(
        {"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/z", "--assets", "/a"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/z");
    EXPECT_EQ(r.options.assetsDir, "/a");
}

TEST(CommandLine, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "1x"}, {"--wat"}, {"--data-dir"},
    };
    for (const auto& arguments : bad)
        EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments[0];
}

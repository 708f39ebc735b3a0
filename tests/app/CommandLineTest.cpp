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

TEST(CommandLine, ReadsPictureScriptAndWindowFlags) {
    const auto r = ParseCommandLine(
        {"--screenshot", "/tmp/shot.png", "--at", "2.5", "--script", "play.txt", "--window", "720x1280"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.screenshotFile, "/tmp/shot.png");
    EXPECT_DOUBLE_EQ(r.options.screenshotAt, 2.5);
    EXPECT_EQ(r.options.scriptFile, "play.txt");
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);

    const auto defaults = ParseCommandLine({});
    EXPECT_FALSE(defaults.options.screenshotFile);
    EXPECT_EQ(defaults.options.windowWidth, 540);
    EXPECT_EQ(defaults.options.windowHeight, 960);

    const std::vector<std::vector<std::string>> bad = {
        {"--at", "soon"},      {"--at", "-1"},      {"--at", "1s"},   {"--window", "720"},
        {"--window", "0x100"}, {"--window", "72x"}, {"--screenshot"}, {"--script"},
    };
    for (const auto& arguments : bad)
        EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments[0] << " " << arguments.back();
}

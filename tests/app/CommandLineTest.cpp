/*
 * Turns argument lists into options and checks the values, the defaults and the refusals. The
 * parser reports trouble as text in error, empty on success, so the tests assert that before they
 * read a set of options. Whether a path can be used is a separate step: CheckPaths takes finished
 * options and looks at the file system, which lets the parsing tests use made-up paths.
 */
#include <gtest/gtest.h>

#include <utility>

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
    // Covers a missing value, a word or a negative number for a count, and an unknown flag. 1x
    // must fail as a whole: a parser that stops at the first non-digit would take it as 1.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "1x"}, {"--wat"}, {"--data-dir"},
    };
    for (const auto& arguments : bad)
        EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments[0];
}

TEST(CommandLine, ReadsPictureScriptAndWindowFlags) {
    const auto r = ParseCommandLine({"--screenshot", "/tmp/shot.png", "--at", "2.5", "--script", "play.txt",
                                     "--window", "720x1280", "--debug-overlay"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.debugOverlay);
    EXPECT_EQ(r.options.screenshotFile, "/tmp/shot.png");
    EXPECT_DOUBLE_EQ(r.options.screenshotAt, 2.5);
    EXPECT_EQ(r.options.scriptFile, "play.txt");
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);

    // With no arguments the options are still usable: no picture is asked for and the window is
    // 540 by 960.
    const auto defaults = ParseCommandLine({});
    EXPECT_FALSE(defaults.options.screenshotFile);
    EXPECT_FALSE(defaults.options.debugOverlay);
    EXPECT_EQ(defaults.options.windowWidth, 540);
    EXPECT_EQ(defaults.options.windowHeight, 960);

    // Being a number is not enough: the standard conversions read inf and nan too, and nan slips
    // past a test for below the minimum or above the maximum, since both comparisons are false.
    // 46341 x 46341 makes 2,147,488,281 pixels, just over the 2,147,483,647 a 32-bit int holds, so
    // such a size must be refused before its product is relied on. 0x100 has a width of 0, and 72x
    // has no height.
    const std::vector<std::vector<std::string>> bad = {
        {"--at", "soon"},
        {"--at", "-1"},
        {"--at", "1s"},
        {"--window", "720"},
        {"--window", "0x100"},
        {"--window", "72x"},
        {"--screenshot"},
        {"--script"},
        {"--window", "100000x100000"},
        {"--window", "46341x46341"},
        {"--window", "540x8193"},
        {"--at", "inf"},
        {"--at", "nan"},
        {"--at", "1e9"},
        {"--at", "3600.5"},
        {"--autoplay", "--levels", "99999999"},
    };
    for (const auto& arguments : bad)
        EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments[0] << " " << arguments.back();
}

TEST(CommandLine, ReadsGameFlags) {
    // A lone dash is a value for --events, not a flag of its own, and --now keeps its text
    // unchanged. 2024 is a leap year, so 29 February is a real day.
    const auto r = ParseCommandLine({"--demo", "--now", "2024-02-29 23:59:30", "--events", "-"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.demo);
    EXPECT_EQ(r.options.now, "2024-02-29 23:59:30");
    EXPECT_EQ(r.options.eventsFile, "-");
    EXPECT_FALSE(ParseCommandLine({}).options.demo);

    // The form is strict: the time is required, the month needs two digits, and a space, not a T,
    // parts date from time.
    for (const std::string bad : {"2024-02-29", "2024-2-29 23:59:30", "2024-02-29T23:59:30", "tomorrow"})
        EXPECT_NE(ParseCommandLine({"--now", bad}).error, "") << bad;
    EXPECT_NE(ParseCommandLine({"--events"}).error, "");
}

TEST(CommandLine, ReadsLevelFlags) {
    const auto r = ParseCommandLine({"--map-choice", "102", "--view-level", "7"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.mapChoice, 102);
    EXPECT_EQ(r.options.viewLevel, 7);
    // A level not asked for is empty rather than 0, so a caller can tell the two apart.
    EXPECT_FALSE(ParseCommandLine({}).options.viewLevel);
    // Both flags take whole numbers from 1 up, so 0 is refused, and 3.5 must not be cut to 3.
    for (const std::string bad : {"0", "-4", "x", "3.5"}) {
        EXPECT_NE(ParseCommandLine({"--map-choice", bad}).error, "") << bad;
        EXPECT_NE(ParseCommandLine({"--view-level", bad}).error, "") << bad;
    }
    EXPECT_NE(ParseCommandLine({"--view-level"}).error, "");
}

TEST(CommandLine, ReadsArenaFlag) {
    const auto r = ParseCommandLine({"--arena", "12", "--headless"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.arena, 12);
    EXPECT_FALSE(r.options.viewLevel);
    EXPECT_FALSE(ParseCommandLine({}).options.arena);
    for (const std::string bad : {"0", "-1", "two", "1.5"})
        EXPECT_NE(ParseCommandLine({"--arena", bad}).error, "") << bad;
    EXPECT_NE(ParseCommandLine({"--arena"}).error, "");
    EXPECT_EQ(ParseCommandLine({"--arena", "2", "--enemies", "12"}).options.arenaEnemies, 12);
    EXPECT_EQ(ParseCommandLine({"--arena", "2"}).options.arenaEnemies, 4);
    for (const std::string bad : {"0", "-3", "many"})
        EXPECT_NE(ParseCommandLine({"--enemies", bad}).error, "") << bad;
}

TEST(CommandLine, ReadsServiceFlags) {
    // Here --ads takes the next argument as its value and the rest are switches; a switch that
    // swallowed its neighbour would leave that neighbour's option false.
    const auto r =
        ParseCommandLine({"--ads", "flaky", "--offline", "--list-notifications", "--block-notifications"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.ads, app::AdsMode::Flaky);
    EXPECT_TRUE(r.options.offline);
    EXPECT_TRUE(r.options.listNotifications);
    EXPECT_TRUE(r.options.blockNotifications);
    EXPECT_EQ(ParseCommandLine({"--ads", "none"}).options.ads, app::AdsMode::None);

    const auto defaults = ParseCommandLine({});
    EXPECT_EQ(defaults.options.ads, app::AdsMode::Always);
    EXPECT_FALSE(defaults.options.offline);
    EXPECT_FALSE(defaults.options.listNotifications);
    EXPECT_FALSE(defaults.options.blockNotifications);

    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--ads"}, {"--ads", "sometimes"}})
        EXPECT_NE(ParseCommandLine(bad).error, "") << bad.back();
}

TEST(CommandLine, ReadsTheStoreMode) {
    const std::pair<const char*, app::StoreMode> modes[] = {
        {"fail", app::StoreMode::Fail}, {"cancel", app::StoreMode::Cancel}, {"slow", app::StoreMode::Slow}};
    for (const auto& [text, mode] : modes) {
        const auto r = ParseCommandLine({"--store", text});
        ASSERT_EQ(r.error, "") << text;
        EXPECT_EQ(r.options.store, mode) << text;
    }
    // Normal comes from leaving the flag out, so it has no word in the table.
    EXPECT_EQ(ParseCommandLine({}).options.store, app::StoreMode::Normal);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--store"}, {"--store", "free"}})
        EXPECT_NE(ParseCommandLine(bad).error, "") << bad.back();
}

TEST(CommandLine, PathsThatCannotWorkAreNamed) {
    const std::string folder = ::testing::TempDir();
    const std::string missing = folder + "/no-such-folder-here";
    struct Case {
        app::Options options;
        const char* expected;  // a word of the message, or nothing when the paths are good
    };
    auto with = [](auto set) {
        app::Options o;
        set(o);
        return o;
    };
    // The temp folder serves as a path that exists but is no file, which a script or an event log
    // can't be.
    const Case cases[] = {
        {with([&](app::Options& o) { o.assetsDir = missing; }), "--assets"},
        {with([&](app::Options& o) { o.scriptFile = folder; }), "--script"},
        {with([&](app::Options& o) { o.scriptFile = missing; }), "--script"},
        {with([&](app::Options& o) { o.eventsFile = folder; }), "--events"},
        {with([&](app::Options& o) {
             o.assetsDir = folder;
             // With a dash the events go to standard output, so there is no path to look up.
             o.eventsFile = "-";
         }),
         nullptr},
    };
    for (const Case& c : cases) {
        const std::string error = app::CheckPaths(c.options);
        // A message is matched by its flag alone, so its wording may change; nullptr demands an
        // empty one.
        if (c.expected)
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
    }
}

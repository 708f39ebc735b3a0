/*
 * Feeds a run's level events, kill counter readings and coin and score totals into the report,
 * then checks the tally and the JSON summary made from them. Begin sets the totals that later
 * Progress figures are measured against.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AutoplayReport.h"

using app::AutoplayReport;
using app::LevelEvent;

TEST(AutoplayReport, CountsKillsAcrossLevelsFromTheLevelCounter) {
    AutoplayReport report;
    report.Begin(100, 40);
    report.Record(LevelEvent::Started);
    // A repeated reading adds nothing and a rise adds its difference, so these five make 3 kills;
    // the next level's 1 brings the tally to 4.
    for (int counter : {0, 1, 1, 2, 3})
        report.Kill_Counter(counter);
    report.Record(LevelEvent::Won);
    // The next level's counter starts at 0 again; a stale reading before the reset adds nothing.
    report.Kill_Counter(3);
    report.Record(LevelEvent::Started);
    for (int counter : {0, 0, 1})
        report.Kill_Counter(counter);
    report.Record(LevelEvent::Lost);
    // Progress takes totals, not gains: 164 - 100 gives 64 coins, 52 - 40 a score of 12.
    report.Progress(164, 52);

    const app::AutoplayTally& tally = report.tally();
    EXPECT_EQ(tally.levelsPlayed, 2);
    EXPECT_EQ(tally.won, 1);
    EXPECT_EQ(tally.lost, 1);
    EXPECT_EQ(tally.kills, 4);
    EXPECT_EQ(tally.coins, 64);
    EXPECT_EQ(tally.score, 12);
    EXPECT_EQ(report.finished(), 2);
}

TEST(AutoplayReport, SummaryIsOneEventLogLine) {
    AutoplayReport report;
    report.Begin(10, 0);
    report.Record(LevelEvent::Started);
    report.Kill_Counter(2);
    report.Record(LevelEvent::Won);
    report.Progress(30, 7);
    const std::string line = report.Summary_Line(42.5);
    // The parser would take a line break as white space, so a summary spread over lines has to be
    // caught here.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["event"], "autoplay_summary");
    EXPECT_DOUBLE_EQ(json["time"].get<double>(), 42.5);
    EXPECT_EQ(json["levels_played"], 1);
    EXPECT_EQ(json["won"], 1);
    EXPECT_EQ(json["lost"], 0);
    EXPECT_EQ(json["kills"], 2);
    EXPECT_EQ(json["coins"], 20);
    EXPECT_EQ(json["score"], 7);
    EXPECT_DOUBLE_EQ(json["simulated_seconds"].get<double>(), 42.5);
}

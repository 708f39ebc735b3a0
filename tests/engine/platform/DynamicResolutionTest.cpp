#include "engine/platform/browser/DynamicResolution.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kOnTime = 1000.0 / 60.0;
constexpr double kMissed = 2.0 * kOnTime;

// Frames at `intervalMs` until the ratio changes or `frames` have passed; the frames it took.
int RunUntilChange(DynamicResolution& resolution, double intervalMs, double workMs, int frames) {
    for (int i = 1; i <= frames; ++i)
        if (resolution.NoteFrame(intervalMs, workMs)) return i;
    return -1;
}

TEST(DynamicResolution, AFastDeviceStaysSharpThroughStallsAndRareMisses) {
    DynamicResolution resolution(2.6);
    for (int i = 0; i < 2000; ++i) {
        // A level loading (one long stall) and one missed frame in a while say nothing about drawing.
        const double interval = i == 500 ? 900.0 : i % 97 == 0 ? kMissed : kOnTime;
        EXPECT_FALSE(resolution.NoteFrame(interval, 3.0)) << "frame " << i;
    }
    EXPECT_TRUE(resolution.sharp());
    EXPECT_DOUBLE_EQ(resolution.pixelRatio(), 2.6);
}

// A level starting: pictures decoded on first use and layers built make a burst of frames that
// cost far more than drawing does (as measured on a level's start in the browser). They are
// hitches, not a sign that the canvas is too sharp; work that stays high is judged.
TEST(DynamicResolution, StaysSharpThroughALevelsLoadingHitchesButNotThroughHeavierDrawing) {
    DynamicResolution resolution(2.6);
    const double burst[] = {137, 18, 55, 46, 32, 6, 39, 6, 6, 6, 6, 6, 34, 52, 29, 6, 38, 6, 46, 90};
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 300; ++i) EXPECT_FALSE(resolution.NoteFrame(kOnTime, 6.0));
        for (double work : burst)
            EXPECT_FALSE(resolution.NoteFrame(work > 12.0 ? work + 4.0 : kOnTime, work)) << "round " << round;
    }
    EXPECT_TRUE(resolution.sharp());

    // Drawing that became a budget heavier for good steps down within a few frames more.
    const int frames = RunUntilChange(resolution, kMissed, 30.0, 100);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 12);
}

TEST(DynamicResolution, StepsDownQuicklyAndNeverBelowHalfAPixel) {
    DynamicResolution resolution(2.6);
    // A step costs a couple of late frames, not a whole window of them.
    EXPECT_EQ(RunUntilChange(resolution, kMissed, 30.0, 100), 2);
    EXPECT_LT(resolution.pixelRatio(), 2.6);
    double last = resolution.pixelRatio();
    while (RunUntilChange(resolution, kMissed, 30.0, 100) > 0) {
        EXPECT_LT(resolution.pixelRatio(), last);
        last = resolution.pixelRatio();
    }
    EXPECT_GE(resolution.pixelRatio(), 0.5);

    // A screen of one pixel per CSS pixel still gets to half of it, and no further.
    DynamicResolution plain(1.0);
    while (RunUntilChange(plain, kMissed, 30.0, 100) > 0) {
    }
    EXPECT_GE(plain.pixelRatio(), 0.5);
    EXPECT_LT(plain.pixelRatio(), 0.6);
}

// Frames still on time, but the game's own work takes most of each: the browser's share of the
// frame is too thin to hold, so it steps down within a window, and a step that fits stays.
TEST(DynamicResolution, StepsDownWhenTheGamesOwnWorkFillsTheFrame) {
    DynamicResolution resolution(2.6);
    const int frames = RunUntilChange(resolution, kOnTime, 13.5, 200);
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, 45);
    EXPECT_LT(resolution.pixelRatio(), 2.6);
    EXPECT_EQ(RunUntilChange(resolution, kOnTime, 9.0, 2000), -1);
}

TEST(DynamicResolution, TriesSharperWhenThereIsRoomAndWaitsLongerAfterAFailedTry) {
    DynamicResolution resolution(2.0);
    ASSERT_GT(RunUntilChange(resolution, kMissed, 20.0, 100), 0);
    ASSERT_GT(RunUntilChange(resolution, kMissed, 20.0, 100), 0);
    const double low = resolution.pixelRatio();

    // On time, but the game's own work would not fit at the sharper step: it stays.
    EXPECT_EQ(RunUntilChange(resolution, kOnTime, 10.0, 2000), -1);

    // With room it tries a step up after a few calm windows.
    const int firstWait = RunUntilChange(resolution, kOnTime, 4.0, 2000);
    ASSERT_GT(firstWait, 0);
    EXPECT_GT(resolution.pixelRatio(), low);
    // The try does not hold: straight back down, and the next try waits twice as long.
    ASSERT_GT(RunUntilChange(resolution, kMissed, 4.0, 100), 0);
    EXPECT_DOUBLE_EQ(resolution.pixelRatio(), low);
    const int secondWait = RunUntilChange(resolution, kOnTime, 4.0, 4000);
    EXPECT_GT(secondWait, firstWait * 3 / 2);

    // Tries that hold climb back to the screen's own ratio.
    while (!resolution.sharp())
        ASSERT_GT(RunUntilChange(resolution, kOnTime, 4.0, 8000), 0);
    EXPECT_DOUBLE_EQ(resolution.pixelRatio(), 2.0);
}

}  // namespace
}  // namespace engine

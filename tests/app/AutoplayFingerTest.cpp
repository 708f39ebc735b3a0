/*
 * Checks that touches asked of the finger reach Input as the down, held and up flags a game reads,
 * one frame at a time. Each test gives the finger a gesture and then steps frames with Next,
 * comparing what comes out. Input is shared by the whole process, so the fixture resets it before
 * and after every test.
 */
#include <gtest/gtest.h>

#include "AutoplayFinger.h"
#include "engine/input/Input.h"

using app::AutoplayFinger;
using engine::Input;
using engine::Vector2;

namespace {

// What the game reads from the pointer in one frame.
struct Frame {
    bool down, held, up;
    Vector2 at;
};

// Plays one frame: the frame opens, the finger feeds its input, and only then are the flags read,
// so they belong to this frame.
Frame Next(AutoplayFinger& finger) {
    Input::BeginFrame();
    finger.Feed();
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
            Input::mousePosition()};
}

class AutoplayFingerTest : public ::testing::Test {
  protected:
    AutoplayFingerTest() { Input::Reset(); }
    ~AutoplayFingerTest() override { Input::Reset(); }
    AutoplayFinger finger;
};

}  // namespace

TEST_F(AutoplayFingerTest, TapIsHeldForExactlyOneFrame) {
    finger.Tap({120.0f, 300.0f});
    // Busy from the request itself, before any frame has run, until the release has been fed.
    EXPECT_TRUE(finger.busy());
    const Frame press = Next(finger);
    EXPECT_TRUE(press.down);
    EXPECT_TRUE(press.held);
    EXPECT_EQ(press.at, Vector2(120.0f, 300.0f));
    const Frame release = Next(finger);
    EXPECT_TRUE(release.up);
    EXPECT_FALSE(release.held);
    EXPECT_FALSE(finger.busy());
    const Frame after = Next(finger);
    EXPECT_FALSE(after.down || after.held || after.up);
}

TEST_F(AutoplayFingerTest, DragPressesSlidesAndLifts) {
    finger.Press({10.0f, 10.0f});
    EXPECT_TRUE(Next(finger).down);
    finger.Slide({50.0f, 80.0f});
    const Frame slid = Next(finger);
    EXPECT_TRUE(slid.held);
    EXPECT_FALSE(slid.down);
    EXPECT_EQ(slid.at, Vector2(50.0f, 80.0f));
    // Holding still sends nothing new.
    EXPECT_EQ(Next(finger).at, Vector2(50.0f, 80.0f));
    finger.Lift();
    const Frame lifted = Next(finger);
    EXPECT_TRUE(lifted.up);
    EXPECT_EQ(lifted.at, Vector2(50.0f, 80.0f));
    // Checked after the frame that carries the lift.
    EXPECT_FALSE(finger.held());
}

TEST_F(AutoplayFingerTest, ATapDuringADragLiftsFirstSoThePressReadsAsNew) {
    finger.Press({10.0f, 10.0f});
    Next(finger);
    finger.Tap({400.0f, 500.0f});
    // The tap needs three frames here: a lift at the old point, a press at the new one, and the
    // release. Without the lift the button would still be held, and the press could not read as
    // down.
    const Frame lift = Next(finger);
    EXPECT_TRUE(lift.up);
    EXPECT_EQ(lift.at, Vector2(10.0f, 10.0f));
    const Frame press = Next(finger);
    EXPECT_TRUE(press.down);
    EXPECT_EQ(press.at, Vector2(400.0f, 500.0f));
    EXPECT_TRUE(Next(finger).up);
}

TEST_F(AutoplayFingerTest, SlideAndLiftWithoutATouchDoNothing) {
    finger.Slide({5.0f, 5.0f});
    finger.Lift();
    const Frame frame = Next(finger);
    EXPECT_FALSE(frame.down || frame.held || frame.up);
    // Both calls are dropped and not kept for a later touch, so nothing is left waiting.
    EXPECT_FALSE(finger.busy());
}

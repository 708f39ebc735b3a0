/*
 * Checks how an Animator moves between states, using one controller with bool, float and trigger
 * parameters. Tests set parameters or call Play, advance the scene by 0.1 s frames, then read the
 * state name and the normalized time. A frame tests the transitions first and then advances the
 * state it ends up in, so a newly entered state already has one frame of time. The last test
 * leaves the scene out and feeds the parser controllers it must refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Idle ⇄ Walk on the "Move" bool; "Shoot" from any state, back to Idle when the shot clip ends.
constexpr const char* kGunController = R"({
  "parameters": [
    {"name": "Move", "type": "bool"},
    {"name": "MoveSpeed", "type": "float"},
    {"name": "Shoot", "type": "trigger"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Walk", "clip": "Walk"},
    {"name": "Idle", "clip": "Idle"},
    {"name": "Run", "clip": "Walk", "speed": 2},
    {"name": "Shoot", "clip": "Shoot"}
  ],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Move"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Move", "mode": "ifNot"}]},
    {"from": "Walk", "to": "Run",
     "conditions": [{"parameter": "MoveSpeed", "mode": "greater", "threshold": 0.5}]},
    {"from": "Any State", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
    {"from": "Shoot", "to": "Idle", "exitTime": 1.0}
  ],
  "clips": {
    "Idle": {"length": 1, "loop": true},
    "Walk": {"length": 1, "loop": true},
    "Shoot": {"length": 0.5}
  }
})";

class AnimatorStateMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        animator = GameObject::Create("Hero")->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(kGunController, "gun"));
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on an
        // animator without a controller.
        ASSERT_NE(animator->controller(), nullptr);
    }
    // With the default step, a frame adds 0.1 to the normalized time of the 1 s clips, 0.2 in Run
    // because of its speed of 2, and 0.2 in the 0.5 s Shoot clip.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i)
            scene.Tick(dt);
    }
    Scene scene;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorStateMachineTest, StartsInTheDefaultStateAndFollowsBoolAndFloatConditions) {
    // No state is entered until the first frame.
    EXPECT_EQ(animator->currentStateName(), "");
    Frames(1);
    // Walk comes first in the state list, so this shows that "defaultState" decides and not the
    // order.
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetBool("Move", true);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // The threshold is 0.5 and the mode is "greater", so 0.6 takes Walk to Run.
    animator->SetFloat("MoveSpeed", 0.6f);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Run");
    // Run has had two frames by now, the one that entered it and this one: 2 * 0.1 s * speed 2 / 1
    // s = 0.4.
    Frames(1);
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-5f) << "the state speed doubles the clip rate";

    // Run has no transition of its own, so Play is needed to get back to Walk. MoveSpeed is
    // lowered as well, which leaves Move as the one condition that can fire there.
    animator->Play("Walk");
    animator->SetFloat("MoveSpeed", 0.0f);
    animator->SetBool("Move", false);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorStateMachineTest, TriggerIsConsumedAndExitTimeReturnsToIdle) {
    Frames(3);
    animator->SetTrigger("Shoot");
    // A trigger can be read through GetBool, and it stays set until a transition uses it.
    EXPECT_TRUE(animator->GetBool("Shoot"));
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    EXPECT_FALSE(animator->GetBool("Shoot")) << "the transition that used the trigger consumes it";

    // The entering frame counts too, so this makes five frames of 0.1 s. Exit times are tested at
    // the start of a frame, before time advances, so the change comes one frame later.
    Frames(4);  // 0.5 s into a 0.5 s clip: the exit time is reached but not yet acted on
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-5f);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorStateMachineTest, TriggerWaitsUntilAStateCanUseIt) {
    Frames(1);
    animator->SetTrigger("Shoot");
    Frames(1);
    animator->SetTrigger("Shoot");  // already shooting; "Any State" does not re-enter Shoot
    // Shoot has run three frames, 0.3 / 0.5 = 0.6. Had the second trigger restarted it, the time
    // would be at most 0.4.
    Frames(2);
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    EXPECT_GT(animator->normalizedTime(), 0.5f) << "Shoot was not restarted";
    // The unused trigger is kept, so it can still start a shot once the state has changed.
    EXPECT_TRUE(animator->GetBool("Shoot"));
}

TEST_F(AnimatorStateMachineTest, PlayJumpsAndRestartsAtTimeZero) {
    Frames(7);
    EXPECT_NEAR(animator->normalizedTime(), 0.7f, 1e-5f);
    // Play takes effect at once, so name and time are checked without a frame in between, even
    // though Idle was already the current state.
    animator->Play("Idle");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    animator->Play("Run");  // no transition leaves Run while "Shoot" is not set
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-5f);
    // An unknown state name is ignored and the current state goes on.
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(AnimatorStateMachineTest, DisabledAnimatorDoesNothing) {
    Frames(1);
    animator->SetEnabled(false);
    // Parameters can be set while disabled. The value is kept and takes effect in the first frame
    // after enabling.
    animator->SetBool("Move", true);
    Frames(5);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The one frame before disabling gave 0.1, and the five frames after it add nothing.
    EXPECT_NEAR(animator->normalizedTime(), 0.1f, 1e-5f);
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
}

TEST(AnimatorControllerParse, RejectsInconsistentControllers) {
    // In order: no states, an unknown default state, a missing clip, a duplicate state name, a
    // transition to an unknown state, one with neither condition nor exit time, an unknown
    // parameter, a float tested without a mode, an unknown parameter type, keys of differing size
    // in one track, and broken JSON. Parse answers each with null, so callers must check its
    // result.
    const char* cases[] = {
        R"({"states": []})",
        R"({"states": [{"name": "A"}], "defaultState": "B"})",
        R"({"states": [{"name": "A", "clip": "Missing"}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "Nope"}]}]})",
        R"({"parameters": [{"name": "F", "type": "float"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F"}]}]})",
        R"({"parameters": [{"name": "F", "type": "colour"}], "states": [{"name": "A"}]})",
        R"({"states": [{"name": "A", "clip": "C"}], "clips": {"C": {"tracks": [
            {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": 2}]}]}}})",
        R"({"states": [{"name": "A"}]Oops)",
    };
    for (const char* json : cases)
        EXPECT_EQ(AnimatorController::Parse(json, "bad"), nullptr) << json;
}

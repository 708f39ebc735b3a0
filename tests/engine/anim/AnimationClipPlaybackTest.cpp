/*
 * Plays small JSON clips through a real Scene and checks what reaches the game objects: transform
 * tracks, tracks handed to registered bindings, and events called by name. A test builds its
 * animator with MakeAnimator, adds listener components where it needs them, then moves time with
 * scene.Tick and reads the result. Frame times are 0.125 s or 0.25 s, which floats add up exactly,
 * so a frame can land right on a key, an event or a loop end. Event calls are gathered in one list
 * shared by the tests here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// EventListener appends here in call order. The list outlives a single test, so SetUp empties it,
// and the event test also empties it between its cases.
std::vector<std::string> calls;

class EventListener : public ComponentOf<EventListener> {
  public:
    void Begin() { calls.push_back("Begin"); }
    void Half() { calls.push_back("Half"); }
    // Clip events name their function as a string, and this table maps the string to a member
    // function. It is a function-local static, so it is built once and the returned pointer stays
    // valid.
    const MethodTable* Methods() const override {
        static const MethodTable table =
            MethodTable().Add("Begin", &EventListener::Begin).Add("Half", &EventListener::Half);
        return &table;
    }
};

// Reads the animated pose in LateUpdate, as the picture swap does.
class PoseReader : public ComponentOf<PoseReader> {
  public:
    // Starts at a value the test clip cannot produce, so a LateUpdate that never ran cannot pass
    // for a pose.
    Vector3 seen{-1.0f};

  protected:
    void LateUpdate() override { seen = transform()->localPosition(); }
};

class AnimationClipPlaybackTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    // An animator on "Hero" (children "Body/Gun" and "UpperBody") playing a one-state controller.
    Animator* MakeAnimator(const std::string& clipJson) {
        GameObject* hero = GameObject::Create("Hero");
        GameObject* body = GameObject::Create("Body", hero->transform());
        GameObject::Create("Gun", body->transform());
        GameObject::Create("UpperBody", hero->transform());
        auto* animator = hero->AddComponent<Animator>();
        // The clip text is spliced in as the value of "Main", so it must be one complete JSON
        // object. The state and the clip share that name, and the state's "clip" has to match it.
        animator->SetController(AnimatorController::Parse(
            R"({"states": [{"name": "Main", "clip": "Main"}], "clips": {"Main": )" + clipJson + "}}",
            "test"));
        // EXPECT is used because a fatal ASSERT can only stand in a function that returns void.
        EXPECT_NE(animator->controller(), nullptr);
        return animator;
    }
    Scene scene;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(AnimationClipPlaybackTest, PositionAndScaleInterpolateBetweenKeysOnTheirPaths) {
    Animator* animator = MakeAnimator(R"({"length": 1, "tracks": [
        {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 0, -4]}]},
        {"path": "Body/Gun", "property": "scale",
         "keys": [{"time": 0.5, "value": [1, 1, 1]}, {"time": 0.25, "value": [3, 3, 3]}]}]})");
    // A track with no "path" applies to the animator's own object; "Body/Gun" is looked up from
    // there, the same way Find does below.
    Transform* hero = animator->transform();
    Transform* gun = hero->Find("Body/Gun");

    // Time 0.125 of a 1 s move to (2, 0, -4) gives (0.25, 0, -0.5).
    scene.Tick(0.125f);
    ExpectNear(hero->localPosition(), {0.25f, 0, -0.5f});
    ExpectNear(gun->localScale(), {3, 3, 3});  // before the first key (keys are sorted by time)
    // Time is now 0.375 s, halfway between the scale keys at 0.25 s (3) and 0.5 s (1), so the
    // scale is 2.
    scene.Tick(0.25f);
    ExpectNear(hero->localPosition(), {0.75f, 0, -1.5f});
    ExpectNear(gun->localScale(), {2, 2, 2});
    // These three frames bring the time to 1.125 s, beyond the 1 s length.
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    scene.Tick(0.25f);  // past the end of a clip that does not loop: the last key holds
    ExpectNear(hero->localPosition(), {2, 0, -4});
    ExpectNear(gun->localScale(), {1, 1, 1});
}

// A sprite track switches at its keys without blending, and its text is the sheet path joined to
// the key's value by a slash. The binding runs on each frame, so an unchanged picture is reported
// again.
TEST_F(AnimationClipPlaybackTest, SpriteTrackStepsAndHandsThePicturePathToTheBinding) {
    std::vector<std::string> shown;
    AnimationBindings::Register("sprite", [&](GameObject& target, const AnimatedValue& value) {
        shown.push_back(target.name + ":" + value.text);
    });
    float alpha = -1.0f;
    AnimationBindings::Register("alpha",
                                [&](GameObject&, const AnimatedValue& value) { alpha = value.number; });
    // At a frame rate of 8, key frame 2 stands at 2 / 8 = 0.25 s. Frame and time keys can be used
    // side by side in one clip.
    MakeAnimator(R"({"length": 0.5, "loop": true, "frameRate": 8, "tracks": [
        {"path": "UpperBody", "property": "sprite", "sheet": "Sprites/Player/Viktor/SG_Aim",
         "keys": [{"frame": 0, "value": "SG_Idle_0"}, {"frame": 2, "value": "SG_Idle_1"}]},
        {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}]})");

    for (int frame = 0; frame < 5; ++frame)
        scene.Tick(0.125f);
    const std::string first = "UpperBody:Sprites/Player/Viktor/SG_Aim/SG_Idle_0";
    const std::string second = "UpperBody:Sprites/Player/Viktor/SG_Aim/SG_Idle_1";
    // Frame 2 lands on the second key (0.25 s), frame 4 on the loop's end, which is time 0.
    EXPECT_EQ(shown, (std::vector<std::string>{first, second, second, first, first}));
    // Five frames make 0.625 s, which is 0.125 s into the second pass of the 0.5 s loop, so alpha
    // is 0.125 / 0.5 = 0.25.
    EXPECT_NEAR(alpha, 0.25f, 1e-4f);

    // Bindings are registered globally, while the handlers above hold references to locals of this
    // test. Empty handlers take over both names before those locals go out of scope.
    AnimationBindings::Register("sprite", [](GameObject&, const AnimatedValue&) {});
    AnimationBindings::Register("alpha", [](GameObject&, const AnimatedValue&) {});
}

TEST_F(AnimationClipPlaybackTest, EventsFireOncePerCrossingIncludingLoopWrap) {
    struct Case {
        const char* clip;
        std::vector<std::string> expected;
    };
    // In the second case the event at 0.9 s lies beyond the 0.5 s length, so playback never
    // reaches it and "Begin" is not expected.
    const Case cases[] = {
        // 0.25 s frames through a 1 s loop: the time-0 event fires on entry and at each wrap.
        {R"({"length": 1, "loop": true, "events": [{"time": 0, "function": "Begin"},
            {"time": 0.5, "function": "Half"}]})",
         {"Begin", "Half", "Begin", "Half", "Begin"}},
        // A clip that ends with an event: it fires once, however long the state lasts.
        {R"({"length": 0.5, "events": [{"time": 0.5, "function": "Half"},
            {"time": 0.9, "function": "Begin"}]})",
         {"Half"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        Animator* animator = MakeAnimator(c.clip);
        // The listener must be in place before the first frame, because the time-0 event fires
        // during that frame.
        animator->gameObject()->AddComponent<EventListener>();
        for (int frame = 0; frame < 9; ++frame)
            scene.Tick(0.25f);
        EXPECT_EQ(calls, c.expected) << c.clip;
        // Destroy takes effect at the end of a frame, so a frame of zero length clears this hero
        // away before the next case builds another with the same name.
        Destroy(animator->gameObject());
        scene.Tick(0.0f);
    }
}

TEST_F(AnimationClipPlaybackTest, LateUpdateSeesThisFramesPoseAndDisabledAnimatorWritesNothing) {
    Animator* animator = MakeAnimator(R"({"length": 1, "events": [{"time": 0, "function": "Begin"}],
        "tracks": [{"property": "position",
                    "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]}]})");
    animator->gameObject()->AddComponent<EventListener>();
    auto* reader = animator->gameObject()->AddComponent<PoseReader>();
    EXPECT_EQ(AnimationSystem::Of(scene).animatorCount(), 1u);

    // The reader sees 0.25 rather than its starting value or the previous pose, so the pose has to
    // be written before LateUpdate runs.
    scene.Tick(0.25f);
    ExpectNear(reader->seen, {0.25f, 0, 0});

    // Disabling takes the animator out of the system's count at once, without waiting for a frame.
    animator->SetEnabled(false);
    EXPECT_EQ(AnimationSystem::Of(scene).animatorCount(), 0u);
    animator->transform()->SetLocalPosition({5, 5, 5});
    // Playing the state again would normally fire its time-0 event once more. While disabled it
    // must neither do that nor overwrite the position set by hand, so the single "Begin" comes
    // from the first frame.
    animator->Play("Main");
    scene.Tick(0.25f);
    ExpectNear(animator->transform()->localPosition(), {5, 5, 5});
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin"})) << "a disabled animator fires no events";
}

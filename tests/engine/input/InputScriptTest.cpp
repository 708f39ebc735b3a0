// Scripted input reaches Input the way a finger would: down, held while moving, up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

using namespace engine;

namespace {

struct Sample {
    bool down, held, up, escape;
    Vector2 position;
};

// Takes one sample per Update, so an index into samples is a frame number and differences between
// indices are durations in frames.
class Recorder : public ComponentOf<Recorder> {
  public:
    std::vector<Sample> samples;

  protected:
    void Update() override {
        samples.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                           Input::GetKeyDown(KeyCode::Escape), Input::mousePosition()});
    }
};

// A parse error is recorded with its message and null is returned. EXPECT does not end the test,
// so callers must assert on the result before using it. Sharing ownership lets a test query the
// script after handing it to the input system.
std::shared_ptr<InputScript> ParseOrFail(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? std::make_shared<InputScript>(*script) : nullptr;
}

TEST(InputScript, DragIsDownHeldAndUpAtScaledPositions) {
    // Input and Screen are static state that outlives a test, so each test sets both before it
    // builds a scene.
    Input::Reset();
    Screen::SetSize(540, 960);  // half the reference size
    Scene scene;
    auto script = ParseOrFail(
        "# comment line\n"
        "drag 0.1 100 200  500 1000  0.5   # from, to, duration\n"
        "key 1.0 back\n");
    ASSERT_TRUE(script);
    scene.GetOrAddSystem<InputSystem>(scene).AddSource(script);
    auto* recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    HeadlessRunner runner(scene, 0.05f);
    // The drag ends at 0.1 + 0.5 = 0.6 s and the key comes at 1.0 s, so 1.2 s covers the whole
    // script.
    runner.Seconds(1.2f);
    EXPECT_TRUE(script->finished());

    const auto& s = recorder->samples;
    std::vector<std::size_t> downs, ups, escapes;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].down) downs.push_back(i);
        if (s[i].up) ups.push_back(i);
        if (s[i].escape) escapes.push_back(i);
    }
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(escapes.size(), 1u);
    const Sample& first = s[downs[0]];
    // Reference (100, 200) from the top left is (50, 960 - 100) in output pixels from the bottom left.
    EXPECT_EQ(first.position, Vector2(50, 860));
    EXPECT_TRUE(first.held);
    const Sample& last = s[ups[0]];
    EXPECT_FALSE(last.held);
    // The end point (500, 1000) halves to (250, 500); counted from the bottom that is 960 - 500 =
    // 460.
    EXPECT_EQ(last.position, Vector2(250, 460));
    // 0.5 s at 0.05 s per frame: about ten frames held, moving steadily towards the end.
    EXPECT_NEAR(static_cast<double>(ups[0] - downs[0]), 10.0, 1.0);
    // Script y grows downwards while output y grows upwards, so x may only rise and y may only
    // fall during this drag.
    for (std::size_t i = downs[0] + 1; i < ups[0]; ++i) {
        EXPECT_TRUE(s[i].held);
        EXPECT_GE(s[i].position.x, s[i - 1].position.x);
        EXPECT_LE(s[i].position.y, s[i - 1].position.y);
    }
}

TEST(InputScript, TapIsSeenHeldForAFrameEvenWithoutHoldTime) {
    Input::Reset();
    Screen::SetSize(1080, 1920);
    Scene scene;
    // The last number is a hold time of zero. Press and release must still fall in separate
    // frames, or game code polling once per frame could miss the held state.
    auto script = ParseOrFail("tap 0 540 960 0\n");
    ASSERT_TRUE(script);
    scene.GetOrAddSystem<InputSystem>(scene).AddSource(script);
    auto* recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    HeadlessRunner(scene).Frames(4);
    const auto& s = recorder->samples;
    ASSERT_GE(s.size(), 3u);
    EXPECT_TRUE(s[0].down && s[0].held);
    EXPECT_TRUE(s[1].up && !s[1].held);
    EXPECT_EQ(s[1].position, Vector2(540, 960));
}

TEST(InputScript, BadLinesAreNamed) {
    // Covers missing and surplus numbers, an unknown key, an unknown command, a negative time and
    // times that are too large.
    for (const char* text : {"tap 1 2", "drag 0 1 2 3 4", "key 0 shift", "wave 1 2 3", "tap -1 0 0",
                             "tap 0 1 2 3 4", "tap 1e9 0 0", "key 0 back 3601", "drag 3600.5 0 0 1 1 1"}) {
        std::string error;
        // The leading newline puts the bad text on the second line, so the message must count
        // empty lines too.
        EXPECT_FALSE(InputScript::Parse(std::string("\n") + text, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(InputScript, AFolderIsNoScript) {
    std::string error;
    // On some platforms a directory opens like a file and fails only when read, so it must be
    // refused with a message, not taken as an empty script.
    EXPECT_FALSE(InputScript::Load(::testing::TempDir(), error));
    EXPECT_NE(error, "");
}

}  // namespace

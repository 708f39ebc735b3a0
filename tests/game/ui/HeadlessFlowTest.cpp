// The game as a headless run plays it: the real scene, input from a script, the event log
// read back from its file.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../core/GameSceneFixture.h"
#include "engine/input/InputScript.h"
#include "game/core/GeneralDataManager.h"

namespace game {
namespace {

// Each test hands one script to Play, which runs the game and leaves its log behind. Events turns
// that file into short strings and InOrder checks their sequence, so Play has to come first.
class HeadlessFlowTest : public GameSceneFixture {
  protected:
    HeadlessFlowTest() {
        // The process id and test name keep runs side by side from writing to the same file.
        logFile = std::filesystem::temp_directory_path() /
                  ("zandrel-events-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl");
    }
    ~HeadlessFlowTest() override { std::filesystem::remove(logFile); }

    void Play(const char* scriptText) {
        std::string error;
        auto script = engine::InputScript::Parse(scriptText, error);
        ASSERT_TRUE(script) << error;
        // Taken before the script is moved into the input system below. The extra half second
        // leaves frames for the last input to take effect.
        const double end = script->endTime() + 0.5;
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(
            std::make_shared<engine::InputScript>(std::move(*script)));
        // Opened before Build so that the launch screen's own event is in the log too.
        ASSERT_TRUE(EventLog::Open(logFile.string()));
        Build();
        // A quit request ends the run early. The frame cap bounds it in any case: an end of 10.0
        // allows 602 frames, ten seconds at 60 a second plus two.
        runner.RunUntil([&] { return engine::Application::IsQuitRequested() || scene.clock().time >= end; },
                        static_cast<int>(end * 60) + 2);
        EventLog::Close();
    }

    // "event:detail" for each line, the detail being the screen, popup or key named.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream in(logFile);
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            std::string entry = json.at("event");
            // A line with event popup_opened and popup Exit becomes "popup_opened:Exit". A line
            // holding several of these keys gets them all, in this order.
            for (const char* detail : {"screen", "popup", "key", "id"})
                if (json.contains(detail)) entry += ":" + json.at(detail).get<std::string>();
            events.push_back(entry);
        }
        return events;
    }

    // Other events may lie between the expected ones. Stepping past each match stops one event
    // from counting twice, so {A, B} does not satisfy {A, A}.
    static bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected) {
        auto at = events.begin();
        for (const std::string& wanted : expected) {
            at = std::find(at, events.end(), wanted);
            if (at == events.end()) return false;
            ++at;
        }
        return true;
    }

    std::filesystem::path logFile;
};

TEST_F(HeadlessFlowTest, BackKeyOpensAndClosesTheExitPopupOnTheHomeScreen) {
    Play(
        "key 3.0 back\n"  // ignored on the launch screen
        "key 8.5 back\n"
        "key 9.5 back\n");
    const auto events = Events();
    EXPECT_TRUE(InOrder(events, {"screen_shown:Launch", "screen_shown:Home", "sound:HomeBg",
                                 "popup_opened:Exit", "popup_closed:Exit"}))
        << ::testing::PrintToString(events);
    // InOrder would accept a second opening, so the count rules out one from the early key or the
    // closing key.
    EXPECT_EQ(std::count(events.begin(), events.end(), "popup_opened:Exit"), 1);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(HeadlessFlowTest, GearOpensTheSettingsAndTheBackKeyClosesThem) {
    // The gear sits in the home screen's top-right corner.
    Play(
        "tap 8.5 960 560\n"
        "key 9.5 back\n");
    const auto events = Events();
    EXPECT_TRUE(InOrder(events, {"screen_shown:Home", "popup_opened:Settings", "popup_closed:Settings"}))
        << ::testing::PrintToString(events);
    // The back key went to the open settings and did not also bring up the exit popup.
    EXPECT_EQ(std::count(events.begin(), events.end(), "popup_opened:Exit"), 0);
    EXPECT_TRUE(GeneralDataManager::CurrentOpenedPopupList.empty());
}

TEST_F(HeadlessFlowTest, ExitYesQuits) {
    // YES sits right of centre near the bottom of the exit window.
    Play(
        "key 8.5 back\n"
        "tap 9.5 730 1110\n"
        "key 12.0 back\n");
    const auto events = Events();
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << ::testing::PrintToString(events);
    // The script alone would keep the run going past 12.0, so a clock below 11.0 shows the quit
    // ended it before the last key.
    EXPECT_LT(scene.clock().time, 11.0);
    EXPECT_TRUE(InOrder(events, {"popup_opened:Exit", "quit_requested"})) << ::testing::PrintToString(events);
}

}  // namespace
}  // namespace game

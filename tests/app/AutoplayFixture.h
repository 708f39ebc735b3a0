#pragma once
// A live headless scene for the bot: a memory-only store attached to the game, the source
// tree's assets, the phone-sized output, and the bot fed into the scene's input.
#include <gtest/gtest.h>

#include <memory>

#include "Autoplay.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "game/core/GameStore.h"
#include "game/core/IAdsService.h"

namespace app {

class AutoplayFixture : public ::testing::Test {
  protected:
    AutoplayFixture() : store(engine::KeyValueStore::OpenInMemory()) {
        engine::Screen::SetSize(540, 960);
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        engine::Input::Reset();
        engine::Application::ClearQuitRequest();
        game::GameStore::Attach(store.get());
        game::IAdsService::Install(nullptr);
        scene.MakeCurrent();
    }
    ~AutoplayFixture() override {
        engine::Resources::Unload();
        game::GameStore::Attach(nullptr);
        engine::Input::Reset();
    }

    Autoplay& Start_Bot(Autoplay::Mode mode, int levels) {
        bot = std::make_shared<Autoplay>(mode, levels);
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(bot);
        return *bot;
    }
    // Frames until the condition holds, at most `seconds` of game time; whether it held.
    bool Run_Until(const std::function<bool()>& condition, float seconds) {
        return runner.RunUntil(condition, static_cast<int>(seconds / runner.FrameTime()));
    }

    // Declared first: the scene's quit and destroy handlers still write to it.
    std::unique_ptr<engine::KeyValueStore> store;
    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    std::shared_ptr<Autoplay> bot;
};

}  // namespace app

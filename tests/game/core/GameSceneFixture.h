#pragma once
// A live scene with a memory-only store attached to the game, the assets of the source tree
// and a back key that a test presses. Build() assembles the real game scene into it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "game/GameScene.h"
#include "game/core/EventLog.h"
#include "game/core/GameClock.h"
#include "game/core/GameStore.h"
#include "game/core/IAdsService.h"

namespace game {

// Presses the back key in the next frame fed, releases it in the one after.
class BackKey final : public engine::InputSource {
  public:
    void Press() { pending_ = true; }
    void Feed(double) override {
        if (down_) {
            engine::Input::KeyReleased(engine::KeyCode::Escape);
            down_ = false;
        }
        if (pending_) {
            engine::Input::KeyPressed(engine::KeyCode::Escape);
            pending_ = false;
            down_ = true;
        }
    }

  private:
    bool pending_ = false;
    bool down_ = false;
};

class GameSceneFixture : public ::testing::Test {
  protected:
    GameSceneFixture() : store(engine::KeyValueStore::OpenInMemory()) {
        engine::Screen::SetSize(1080, 1920);
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        engine::Input::Reset();
        engine::Application::ClearQuitRequest();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameStore::Attach(store.get());
        IAdsService::Install(nullptr);
        scene.MakeCurrent();
        backKey = std::make_shared<BackKey>();
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(backKey);
    }
    ~GameSceneFixture() override {
        // Built templates go with the test (tearing the template store down at exit with
        // templates still in it is not safe).
        engine::Resources::Unload();
        GameStore::Attach(nullptr);
        GameClock::UseDeviceTime();
        EventLog::Close();
        engine::Application::ClearQuitRequest();
    }

    void Build() { GameScene::Build(); }
    void Seconds(float seconds) { runner.Seconds(seconds); }
    void PressBack() {
        backKey->Press();
        runner.Frames(2);
    }

    // Declared first: the scene's quit and destroy handlers still write to it.
    std::unique_ptr<engine::KeyValueStore> store;
    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    std::shared_ptr<BackKey> backKey;
};

}  // namespace game

#pragma once
// A live scene with a wired level loader over the shipped assets, run headless.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/level/LevelLoader.h"

namespace game::testing {

class LevelSceneFixture : public ::testing::Test {
  protected:
    LevelSceneFixture() {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        loader = LevelLoaderSetup::Create_Level_Loader();
        runner.Frames(1);
    }

    // Builds the map already chosen on the loader; false when the build did not finish.
    bool BuildChosen() {
        loader->StartCoroutine(loader->Build_Chosen_Level());
        return runner.RunUntil([this] { return loader->Is_Level_Ready(); }, 600);
    }
    bool BuildSingle(int map, LevelDataManager::LevelOrientation orientation) {
        loader->CurrentLevelType = LevelLoader::LevelType::Single;
        loader->SingleMapNumber = map;
        loader->SingleMapOrientation = orientation;
        return BuildChosen();
    }

    static int Children(const engine::Ref<engine::GameObject>& container) {
        return container ? container->transform()->childCount() : -1;
    }

    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    LevelLoader* loader = nullptr;
};

// Built piece templates are let go before the program's static teardown: the template store
// cannot take down templates with children from its own destructor.
class TemplateUnloader : public ::testing::Environment {
  public:
    void TearDown() override { engine::Resources::Unload(); }
};
inline ::testing::Environment* const kTemplateUnloader =
    ::testing::AddGlobalTestEnvironment(new TemplateUnloader);

}  // namespace game::testing

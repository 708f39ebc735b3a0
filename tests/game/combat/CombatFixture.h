#pragma once
// A live headless scene with the content's data manager (a memory store behind it) and the
// fight's templates, for tests that instantiate the hero, guns and bullets.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "game/combat/CombatTemplates.h"
#include "game/core/GameContent.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"

namespace game {

class CombatFixture : public ::testing::Test {
  protected:
    CombatFixture() : store(engine::KeyValueStore::OpenInMemory()) {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        GameStore::Attach(store.get());
        scene.MakeCurrent();
        engine::PhysicsSystem::Of(scene);
        engine::Random::InitState(7);
        GeneralDataManager::ResetStaticState();
        CombatTemplates::RegisterAll();
        const GameContent content = GameContent::Load();
        data = GeneralDataManager::Create(content);
    }
    ~CombatFixture() override {
        engine::Resources::Unload();
        GameStore::Attach(nullptr);
    }

    std::unique_ptr<engine::KeyValueStore> store;
    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    GeneralDataManager* data = nullptr;
};

}  // namespace game

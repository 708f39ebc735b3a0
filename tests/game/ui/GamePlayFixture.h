#pragma once
// The real game scene with a level started from the home screen, built and ready: the overlay,
// the hero and the enemies of the level, and the game's event lines read back from a file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../core/GameSceneFixture.h"
#include "../core/RecordingAds.h"
#include "SetProgress.h"
#include "engine/core/Scene.h"
#include "game/combat/Enemy.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/level/LevelLoader.h"
#include "game/ui/GamePlayScreen.h"

namespace game {

class GamePlayFixture : public GameSceneFixture {
  protected:
    using GDM = GeneralDataManager;

    GamePlayFixture()
        : eventsPath(::testing::TempDir() + "gameplay-events-" + std::to_string(::getpid()) + ".jsonl") {}
    ~GamePlayFixture() override {
        IAdsService::Install(nullptr);
        EventLog::Close();
        std::remove(eventsPath.c_str());
    }

    // Launch screen, home screen, then the level of that number as the play button starts it.
    void StartLevel(int level) {
        ReachHome();
        Play(level);
    }
    void ReachHome() {
        Build();
        Seconds(8.0f);
        IAdsService::Install(&ads);
        ASSERT_TRUE(EventLog::Open(eventsPath));
    }
    void Play(int level) {
        SetProgress(&GameData::currentLevelNumber, level);
        manager()->Show_Screen(GDM::Screens::GamePlay);
        ASSERT_TRUE(runner.RunUntil(
            [] {
                const LevelLoader* loader = LevelLoader::Inst();
                return loader && loader->Is_Level_Ready();
            },
            1200));
        // The loading overlay lifts by itself; until then the back key is not taken.
        ASSERT_TRUE(runner.RunUntil([] { return !manager()->loadingScreen->activeSelf(); }, 1200));
        screen = GamePlayScreen::Inst();
        hero = engine::FindObjectOfType<PlayerController>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(hero, nullptr);
    }

    static GameManager* manager() { return GameManager::Inst(); }
    static std::vector<Enemy*> Enemies() { return engine::FindObjectsOfType<Enemy>(); }
    static void Kill_All_Enemies() {
        for (Enemy* enemy : Enemies())
            enemy->Damage(1e6f, 0.0f);
    }
    static bool Is_Open(GDM::Popup popup) {
        const auto& list = GDM::CurrentOpenedPopupList;
        return std::find(list.begin(), list.end(), popup) != list.end();
    }

    // The event lines written so far with that name (and, when given, that popup).
    std::vector<nlohmann::json> Events(const std::string& name, const std::string& popup = {}) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(eventsPath);
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") != name) continue;
            if (!popup.empty() && event.value("popup", "") != popup) continue;
            found.push_back(event);
        }
        return found;
    }

    RecordingAds ads;
    std::string eventsPath;
    GamePlayScreen* screen = nullptr;
    PlayerController* hero = nullptr;
};

}  // namespace game

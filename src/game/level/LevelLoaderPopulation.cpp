// The loader's own part in populating a level: the guns enemies may carry (read from the
// player's gun list before the fighters are placed), taking the hero down, and the
// "level_start" record of what the population placed.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "game/core/EventLog.h"
#include "game/core/GeneralDataManager.h"
#include "game/level/LevelLoader.h"

namespace game {
namespace {

// Guns enemies never carry, even when the player owns them.
constexpr std::string_view kNoEnemyGuns[] = {"Bow", "Laser"};

int Children(const engine::Ref<engine::GameObject>& container) {
    return container ? static_cast<int>(container->transform()->childCount()) : 0;
}

}  // namespace

void LevelLoader::Clear_Path_And_Player() {
    engine::Destroy(_player.Get());
    engine::Destroy(_pathDrawer.Get());
}

void LevelLoader::Set_GunsList() {
    _gunsName = Add_Gun();
    std::erase_if(_gunsName, [](const std::string& name) {
        return std::find(std::begin(kNoEnemyGuns), std::end(kNoEnemyGuns), name) != std::end(kNoEnemyGuns);
    });
}

std::vector<std::string> LevelLoader::Add_Gun() {
    std::vector<std::string> unlocked;
    if (const GeneralDataManager* data = GeneralDataManager::Inst())
        for (const GunProperties& gun : data->gunData)
            if (!gun.is_Lock) unlocked.push_back(gun.gunName);
    return unlocked;
}

void LevelLoader::Record_Level_Start(int levelNumber) const {
    nlohmann::ordered_json details;
    details["level"] = levelNumber;
    if (CurrentLevelType == LevelType::Mix) {
        details["levelType"] = "Mixed";
        const MixLevelDataGenerate* generator = mixLevelGenerater.Get();
        auto maps = nlohmann::ordered_json::array();
        if (generator)
            for (const MixLevelDataGenerate::Level& level : generator->LevelsToCombine) {
                nlohmann::ordered_json map;
                map["map"] = level.levelNumber;
                map["orientation"] = std::string(LevelDataManager::OrientationName(level.levelOrientation));
                maps.push_back(std::move(map));
            }
        details["maps"] = std::move(maps);
        const bool horizontal =
            !generator || generator->LevelMixAxis == MixLevelDataGenerate::Axis::Horizontal;
        details["axis"] = horizontal ? "Horizontal" : "Vertical";
    } else {
        details["levelType"] = "Single";
        details["map"] = SingleMapNumber;
        details["orientation"] = std::string(LevelDataManager::OrientationName(SingleMapOrientation));
    }
    details["enemies"] = Children(_enemyContainer);
    details["healthKits"] = Children(_healthKitContainer);
    EventLog::Record("level_start", details);
}

}  // namespace game

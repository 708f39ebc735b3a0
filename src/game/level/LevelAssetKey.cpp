/*
 * Finds the key text for the level assets, trying the environment first and the settings asset
 * second. Both candidates go through the same validity test, and nothing is cached, so each Load
 * reads its source again.
 */
#include "game/level/LevelAssetKey.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Cipher.h"

namespace game {
namespace {

std::optional<std::string> FromSettingsFile() {
    const auto settings = engine::Resources::LoadText(LevelAssetKey::kSettingsPath);
    if (!settings) {
        engine::Log::Error("level asset key: no settings asset ", LevelAssetKey::kSettingsPath);
        return std::nullopt;
    }
    // Parsing without exceptions turns broken JSON into a discarded value. That is not an object,
    // so it ends in the same error as a missing entry.
    const auto json = nlohmann::json::parse(settings->text, nullptr, false);
    const auto entry = json.is_object() ? json.find(LevelAssetKey::kSettingsKey) : json.end();
    if (entry == json.end() || !entry->is_string()) {
        engine::Log::Error("level asset key: ", LevelAssetKey::kSettingsPath, " has no text \"",
                           LevelAssetKey::kSettingsKey, "\"");
        return std::nullopt;
    }
    auto keyText = entry->get<std::string>();
    if (!LevelAssetKey::IsValid(keyText)) {
        engine::Log::Error("level asset key: the settings value is not 24 printable ASCII characters");
        return std::nullopt;
    }
    return keyText;
}

}  // namespace

std::optional<std::string> LevelAssetKey::Load() {
    // A variable that is set but empty counts as not set and gives no warning.
    if (const char* overrideText = std::getenv(kEnvironmentOverride); overrideText && *overrideText) {
        if (IsValid(overrideText)) return std::string(overrideText);
        engine::Log::Warning("level asset key: ", kEnvironmentOverride,
                             " is not 24 printable ASCII characters; using the settings value");
    }
    return FromSettingsFile();
}

bool LevelAssetKey::IsValid(std::string_view keyText) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7e.
    return keyText.size() == engine::cipher::Key::kSize &&
           std::all_of(keyText.begin(), keyText.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

}  // namespace game

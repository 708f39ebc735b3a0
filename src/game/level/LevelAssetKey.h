#pragma once
// The key text the level assets are encrypted with. It is a setting, not a constant in code:
// "levelAssetKey" in the settings asset "Config/settings" (assets/Config/settings.json), and
// the environment variable ZANDREL_LEVEL_KEY overrides it (tests, re-keyed builds).
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LevelAssetKey {
  public:
    static constexpr const char* kEnvironmentOverride = "ZANDREL_LEVEL_KEY";
    static constexpr const char* kSettingsPath = "Config/settings";
    static constexpr const char* kSettingsKey = "levelAssetKey";

    // The override when it is a valid key text, else the settings file's value. An invalid
    // override is logged and skipped; a missing or invalid settings value is logged and gives
    // no key, so every level load fails and says so.
    static std::optional<std::string> Load();

    // 24 printable ASCII characters, so the UTF-8 bytes are exactly the 24 key bytes.
    static bool IsValid(std::string_view keyText);
};

}  // namespace game

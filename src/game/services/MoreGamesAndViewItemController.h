#pragma once
// One card of the more-games popup: the game's icon, name and description from its entry
// of the list (its place among the grid's cards), and the button that opens its store page.
// Icons are cached as files and downloaded once; a name that is not a plain file name is
// never used as one (that card shows no icon). A download that fails while the device is
// online is tried again after a pause that doubles each time, up to a ceiling.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/web/DownloadCache.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class MoreGamesAndViewItemController : public engine::ComponentOf<MoreGamesAndViewItemController> {
  public:
    static constexpr const char* kCacheFolder = ".ZeRavoz";
    static constexpr float kFirstRetryDelay = 0.5f;
    static constexpr float kMaxRetryDelay = 30.0f;

    engine::Ref<engine::Image> gameIcon;
    engine::Ref<engine::Text> gameName;
    // Optional: a card without it shows no description.
    engine::Ref<engine::Text> gameDescription;
    std::string _thisGameName;
    std::string _gameID;
    engine::Ref<engine::Button> installButton;

    void On_Install_Game_BtnClick();
    engine::Routine LoadIconImage();

    // The app's data directory + "/.ZeRavoz".
    static std::filesystem::path CacheDirectory();
    // The icon's cache file name for an icon name: "." + name.
    static std::string CacheFileName(std::string_view icon) { return "." + std::string(icon); }
    // Beside an icon refused for its size: the day ("dd/MM/yyyy") it was refused, so it is not
    // fetched again until the next day.
    static std::string RefusedMarker(std::string_view cacheFileName) {
        return std::string(cacheFileName) + ".refused";
    }
    // The Android store's details page of an application id.
    static std::string StoreAddress(std::string_view applicationId);

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool ShowIcon(const std::filesystem::path& file);
    static std::string Today();
    static bool RefusedToday(const engine::DownloadCache& cache, const std::string& fileName);

    std::string _iconAddress;
};

}  // namespace game

#pragma once
// The holder of the hero and gun upgrade records and catalogues and of the navigation state
// every screen reads: the active screen and the stack of open popups. It loads the store at
// start (the progress record through PlayerProgress) and writes the hero and gun lists at each
// change, announcing it through PlayerProgress.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "game/core/GameData.h"
#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"
#include "game/core/PlayerProgress.h"

namespace game {

struct GameContent;

class GeneralDataManager : public engine::SingletonComponent<GeneralDataManager> {
  public:
    enum class Screens { Launch = 0, Home = 1, GamePlay = 2 };
    enum class Popup {
        Settings = 0,
        Exit = 1,
        DailyReward = 2,
        FreeCoin = 3,
        Pause = 4,
        HotPack = 5,
        RateUs = 6,
        UnlockItem = 7,
        GameOver = 8,
        PlayerSelection = 9,
        LevelComplete = 10,
        Shop = 11,
        MoreGames = 12,
        Gift = 13,
    };
    enum class CharacterType { Player = 0, Enemy = 1 };

    // The store's public app-details address; the package id follows the "=".
    static constexpr std::string_view kStoreLinkPrefix = "https://play.google.com/store/apps/details?id=";

    // Content set on the scene object.
    bool testMode = false;
    std::vector<PlayerProperties> playerData;
    std::vector<GunProperties> gunData;
    std::vector<GunInventoryItem> allGunData;
    std::vector<PlayerInventoryItem> allPlayerData;

    static inline std::string AndroidShareAndRateLink{kStoreLinkPrefix};
    // GamePlay before anything runs, so the first request for Launch is not taken as a
    // request for the screen already showing.
    static inline Screens ActiveScreen = Screens::GamePlay;
    static inline engine::Ref<engine::GameObject> ActiveScreenObj;
    static inline engine::Ref<engine::GameObject> ActivePopUpObj;
    static inline std::vector<Popup> CurrentOpenedPopupList;

    // The state a fresh start begins with (a new run of the one scene).
    static void ResetStaticState();
    // A data manager in the current scene holding the content's catalogues and default records.
    static GeneralDataManager* Create(const GameContent& content);

    static void Load_Data();
    void Save_PlayerData() const;
    void Save_GunData() const;

    // Backed by the store; each read goes to it.
    static bool purchaseAdsRemove();
    static void purchaseAdsRemove(bool removed);
    static std::string dailyRewardOpenDate();
    static void dailyRewardOpenDate(std::string_view date);
    static bool userGiveRating();
    static void userGiveRating(bool rated);
    static std::string shopSavedData();
    static void shopSavedData(std::string_view json);

    // Records by name; nullptr when the stored list lacks it.
    PlayerProperties* FindPlayer(std::string_view playerName);
    GunProperties* FindGun(std::string_view gunName);
    const PlayerInventoryItem* FindPlayerItem(std::string_view playerName) const;
    const GunInventoryItem* FindGunItem(std::string_view gunName) const;
    void UpgradePlayer(std::string_view playerName);
    void UnlockPlayer(std::string_view playerName);
    void UpgradeGun(std::string_view gunName);
    void UnlockGun(std::string_view gunName);

    static const char* ScreenName(Screens screen);
    static const char* PopupName(Popup popup);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ReleaseLowMemoryHandler();

    int lowMemoryHandlerId_ = 0;
};

}  // namespace game

/*
 * Holds the hero and gun lists in memory and keeps a few single settings that go straight to the
 * store as text. Create fills the lists with the defaults from GameContent; Start then loads the
 * saved lists over them and registers a low-memory handler. An upgrade or unlock finds its record
 * by name, changes it in place, writes the whole list as JSON and announces the change through
 * PlayerProgress. The screen and popup state is static and belongs to no instance, so
 * ResetStaticState clears it separately.
 */
#include "game/core/GeneralDataManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "game/core/GameContent.h"
#include "game/core/GameStore.h"
#include "game/core/IAdsService.h"
#include "game/core/LevelEvents.h"

namespace game {
namespace {

// Players' saved data sits under these exact names; after a rename the game would find nothing
// stored under the new one.
constexpr std::string_view kPlayerDataKey = "PlayerData";
constexpr std::string_view kGunDataKey = "GunData";
constexpr std::string_view kAdsRemoveKey = "PaidAdsRemove";
constexpr std::string_view kDailyRewardDateKey = "DailyRewardOpenDate";
constexpr std::string_view kUserRatingKey = "UserGiveRating";
constexpr std::string_view kShopKey = "ShopSavedDatas";

// The getters below compare with "True" exactly, so spelling and case must stay as they are.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Replaces the list with the stored one as a whole, without merging. A missing key or unreadable
// text leaves `into` untouched, which is how the defaults survive.
template <class T>
void LoadList(std::string_view key, std::vector<T>& into) {
    if (!GameStore::HasKey(key)) return;
    try {
        const auto json = nlohmann::ordered_json::parse(GameStore::GetString(key));
        // Valid JSON of the wrong shape is thrown as a library error too, so it takes the same
        // path below as text that doesn't parse.
        if (!json.is_array()) throw nlohmann::json::type_error::create(302, "not a list", &json);
        std::vector<T> loaded;
        for (const auto& entry : json) {
            if (!entry.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &entry);
            T record = entry.get<T>();
            // An upgrade level below the first has no price and no card to show.
            record.level = std::max(1, record.level);
            loaded.push_back(std::move(record));
        }
        // Handed over only after the last entry has converted: if the third of five fails, none of
        // the five reaches the list.
        into = std::move(loaded);
    } catch (const nlohmann::json::exception& e) {
        // The next upgrade writes the defaults over the key; the player's text stays readable aside.
        const std::string aside = GameStore::Get().SetAside(key);
        engine::Log::Error("stored ", key, " is unreadable (", e.what(), "); kept it as ", aside,
                           " and started from the defaults");
    }
}

template <class T>
std::string ListJson(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as "[]"; a default value would
    // give "null", which LoadList rejects.
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const T& entry : list)
        json.push_back(entry);
    return json.dump();
}

}  // namespace

// These statics outlive any one manager, so they are put back by hand. The rating link is left as
// the bare prefix until Start appends the application identifier.
void GeneralDataManager::ResetStaticState() {
    PlayerProgress::Reset();
    LevelEvents::Clear();
    AndroidShareAndRateLink = std::string(kStoreLinkPrefix);
    ActiveScreen = Screens::GamePlay;
    ActiveScreenObj = nullptr;
    ActivePopUpObj = nullptr;
    CurrentOpenedPopupList.clear();
}

// The defaults must be in place before Start runs, because loading only overwrites a list when a
// readable stored one exists.
GeneralDataManager* GeneralDataManager::Create(const GameContent& content) {
    auto* data = engine::GameObject::Create("GeneralDataManager")->AddComponent<GeneralDataManager>();
    data->allPlayerData = content.allPlayerData;
    data->allGunData = content.allGunData;
    data->playerData = content.playerData;
    data->gunData = content.gunData;
    return data;
}

void GeneralDataManager::Start() {
    AndroidShareAndRateLink = std::string(kStoreLinkPrefix) + engine::Application::identifier();
    Load_Data();
    // Dropping an earlier registration first means a second Start leaves one handler, not two. The
    // handler captures nothing, so it doesn't depend on this object.
    ReleaseLowMemoryHandler();
    lowMemoryHandlerId_ = engine::Application::AddLowMemoryHandler([] {
        // Pictures and sounds still in use are held by their users; only the caches go.
        engine::Sprites::Unload();
        engine::AudioClip::Unload();
        engine::Log::Info("low memory: released the picture and sound caches");
    });
}

void GeneralDataManager::Load_Data() {
    PlayerProgress::Load();
    // Progress loads even when no manager exists; the two lists need an instance to go into and
    // are skipped without one.
    if (GeneralDataManager* self = Inst()) {
        LoadList(kPlayerDataKey, self->playerData);
        LoadList(kGunDataKey, self->gunData);
    }
}

// The write comes before the announcement, so whoever reacts finds the new list already in the
// store.
void GeneralDataManager::Save_PlayerData() const {
    GameStore::SetString(kPlayerDataKey, ListJson(playerData));
    PlayerProgress::Announce(PlayerProgress::Change::Heroes);
}

void GeneralDataManager::Save_GunData() const {
    GameStore::SetString(kGunDataKey, ListJson(gunData));
    PlayerProgress::Announce(PlayerProgress::Change::Guns);
}

// Reading has a side effect: each call that finds the removal stored also applies it to the
// current ads service.
bool GeneralDataManager::purchaseAdsRemove() {
    const bool removed = GameStore::GetString(kAdsRemoveKey) == "True";
    if (removed) IAdsService::Current().RemoveAdsApply();
    return removed;
}

void GeneralDataManager::purchaseAdsRemove(bool removed) {
    GameStore::SetString(kAdsRemoveKey, BoolText(removed));
    if (removed) IAdsService::Current().RemoveAdsApply();
    PlayerProgress::Announce(PlayerProgress::Change::AdsRemoved);
}

std::string GeneralDataManager::dailyRewardOpenDate() {
    return GameStore::GetString(kDailyRewardDateKey);
}

void GeneralDataManager::dailyRewardOpenDate(std::string_view date) {
    GameStore::SetString(kDailyRewardDateKey, date);
}

bool GeneralDataManager::userGiveRating() {
    return GameStore::GetString(kUserRatingKey) == "True";
}

void GeneralDataManager::userGiveRating(bool rated) {
    GameStore::SetString(kUserRatingKey, BoolText(rated));
}

std::string GeneralDataManager::shopSavedData() {
    return GameStore::GetString(kShopKey);
}

void GeneralDataManager::shopSavedData(std::string_view json) {
    GameStore::SetString(kShopKey, json);
}

// The pointer leads into the list itself, so changes through it are what the next save writes. It
// dangles once the list is replaced, as Load_Data does, so don't keep it. Null when no name
// matches exactly.
PlayerProperties* GeneralDataManager::FindPlayer(std::string_view playerName) {
    auto it = std::find_if(playerData.begin(), playerData.end(),
                           [&](const PlayerProperties& p) { return p.playerName == playerName; });
    return it == playerData.end() ? nullptr : &*it;
}

GunProperties* GeneralDataManager::FindGun(std::string_view gunName) {
    auto it = std::find_if(gunData.begin(), gunData.end(),
                           [&](const GunProperties& g) { return g.gunName == gunName; });
    return it == gunData.end() ? nullptr : &*it;
}

const PlayerInventoryItem* GeneralDataManager::FindPlayerItem(std::string_view playerName) const {
    auto it = std::find_if(allPlayerData.begin(), allPlayerData.end(),
                           [&](const PlayerInventoryItem& p) { return p.playerName == playerName; });
    return it == allPlayerData.end() ? nullptr : &*it;
}

// Catalogue entries are matched by itemName, saved records by gunName; the two texts must be equal
// for one gun to be found in both.
const GunInventoryItem* GeneralDataManager::FindGunItem(std::string_view gunName) const {
    auto it = std::find_if(allGunData.begin(), allGunData.end(),
                           [&](const GunInventoryItem& g) { return g.itemName == gunName; });
    return it == allGunData.end() ? nullptr : &*it;
}

// An unknown name is logged and returns before the save, so nothing is written or announced.
void GeneralDataManager::UpgradePlayer(std::string_view playerName) {
    PlayerProperties* player = FindPlayer(playerName);
    if (!player) {
        engine::Log::Error("no hero record named ", playerName);
        return;
    }
    player->Upgrade();
    Save_PlayerData();
}

// Unlocking an already open hero changes nothing in the record but still writes the list and
// announces it.
void GeneralDataManager::UnlockPlayer(std::string_view playerName) {
    PlayerProperties* player = FindPlayer(playerName);
    if (!player) {
        engine::Log::Error("no hero record named ", playerName);
        return;
    }
    player->is_Lock = false;
    Save_PlayerData();
}

void GeneralDataManager::UpgradeGun(std::string_view gunName) {
    GunProperties* gun = FindGun(gunName);
    if (!gun) {
        engine::Log::Error("no gun record named ", gunName);
        return;
    }
    gun->Upgrade();
    Save_GunData();
}

void GeneralDataManager::UnlockGun(std::string_view gunName) {
    GunProperties* gun = FindGun(gunName);
    if (!gun) {
        engine::Log::Error("no gun record named ", gunName);
        return;
    }
    gun->is_Lock = false;
    Save_GunData();
}

const char* GeneralDataManager::ScreenName(Screens screen) {
    switch (screen) {
        case Screens::Launch:
            return "Launch";
        case Screens::Home:
            return "Home";
        case Screens::GamePlay:
            return "GamePlay";
    }
    // Reached only by a value outside the cases. With no default label, compilers that check
    // switches can warn when a new screen lacks a name.
    return "?";
}

const char* GeneralDataManager::PopupName(Popup popup) {
    static constexpr const char* kNames[] = {
        "Settings",   "Exit",     "DailyReward",     "FreeCoin",      "Pause", "HotPack",   "RateUs",
        "UnlockItem", "GameOver", "PlayerSelection", "LevelComplete", "Shop",  "MoreGames", "Gift"};
    // The value is the position in the table, so the names must follow the order of Popup: 13
    // gives "Gift", 14 gives "?". A negative value turns into a huge index and fails the same
    // test.
    const auto index = static_cast<std::size_t>(popup);
    return index < std::size(kNames) ? kNames[index] : "?";
}

void GeneralDataManager::OnApplicationPause(bool paused) {
    // Progress is written at each change; going away also syncs it into the main file, which
    // then survives a power cut as well as a killed game.
    if (paused) GameStore::Get().Save();
}

void GeneralDataManager::OnApplicationQuit() {
    ReleaseLowMemoryHandler();
}

void GeneralDataManager::OnDestroy() {
    ReleaseLowMemoryHandler();
}

// Zero stands for no registration. Clearing the id lets quit and destroy both call this, the
// second doing nothing.
void GeneralDataManager::ReleaseLowMemoryHandler() {
    if (lowMemoryHandlerId_ != 0) engine::Application::RemoveLowMemoryHandler(lowMemoryHandlerId_);
    lowMemoryHandlerId_ = 0;
}

}  // namespace game

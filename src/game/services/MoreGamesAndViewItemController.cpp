/*
 * Fills one card from the list entry at the card's own place in the grid, then brings in its icon
 * by a coroutine. Start copies what it needs from the shared list into members, and the button and
 * LoadIconImage work from those copies, so the list has to be filled before Start runs. The icon
 * is looked for in the cache folder first and asked for over the network if it is not there. A
 * second kind of file in that folder, the refusal marker, holds a day as text and stops the
 * download while that day lasts.
 */
#include "game/services/MoreGamesAndViewItemController.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/DownloadCache.h"
#include "engine/platform/web/WebRequests.h"
#include "engine/render/Sprite.h"
#include "game/core/EventLog.h"
#include "game/core/GameClock.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/services/MoreGameAdManager.h"
#include "game/widgets/WireButton.h"

namespace game {

std::filesystem::path MoreGamesAndViewItemController::CacheDirectory() {
    return engine::DownloadCache::DataDirectory() / kCacheFolder;
}

std::string MoreGamesAndViewItemController::StoreAddress(std::string_view applicationId) {
    return std::string(GeneralDataManager::kStoreLinkPrefix) + engine::WebRequest::EscapeURL(applicationId);
}

void MoreGamesAndViewItemController::Awake() {
    Wire_Button(installButton, this, &MoreGamesAndViewItemController::On_Install_Game_BtnClick);
}

void MoreGamesAndViewItemController::Start() {
    const auto& list = MoreGameAdManager::AdData.List;
    // The sibling index is the list index: the third card under the grid has index 2 and shows
    // list[2]. An object that is no card, placed among them, would shift the entries of the cards
    // after it.
    const auto index = static_cast<std::size_t>(transform()->GetSiblingIndex());
    if (index >= list.size()) {
        gameObject()->SetActive(false);
        return;
    }
    const AdGamesDetail& entry = list[index];
    _thisGameName = entry.Ic;
    gameObject()->name = entry.Ic;
    if (gameName) gameName->text = entry.Nm;
    _gameID = StoreAddress(entry.Id);
    if (gameDescription) gameDescription->text = entry.Ds;
    // The two parts are joined with no separator, so one of them has to bring the slash.
    _iconAddress = MoreGameAdManager::AdData.URL + entry.Ic;
    StartCoroutine(LoadIconImage());
}

void MoreGamesAndViewItemController::On_Install_Game_BtnClick() {
    engine::Application::OpenURL(_gameID);
    EventLog::Record("url_opened", {{"url", _gameID}});
}

// False means that the file gave no texture or that the card has no gameIcon; LoadIconImage
// removes the cached file in both cases.
bool MoreGamesAndViewItemController::ShowIcon(const std::filesystem::path& file) {
    std::shared_ptr<engine::Texture> texture = engine::Texture::Load(file.string());
    if (!texture || !gameIcon) return false;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = _thisGameName;
    // The size is read before the texture is moved into the sprite; afterwards the local pointer
    // is empty.
    sprite->rect = {0, 0, texture->width(), texture->height()};
    sprite->texture = std::move(texture);
    gameIcon->sprite = sprite;
    gameIcon->preserveAspect = true;
    gameIcon->SetEnabled(true);
    return true;
}

std::string MoreGamesAndViewItemController::Today() {
    return GameClock::FormatDate(GameClock::Now());
}

// A missing, unreadable or empty marker counts as not refused. An old marker needs no deleting,
// because its day simply stops matching.
bool MoreGamesAndViewItemController::RefusedToday(const engine::DownloadCache& cache,
                                                  const std::string& fileName) {
    const auto marker = cache.PathOf(RefusedMarker(fileName));
    if (!marker) return false;
    std::ifstream in(*marker);
    std::string day;
    return in && std::getline(in, day) && day == Today();
}

engine::Routine MoreGamesAndViewItemController::LoadIconImage() {
    const engine::DownloadCache cache(CacheDirectory());
    // The dot is added before the check, so the name that is checked is the one used on disk:
    // "a.png" gives ".a.png", and its marker is ".a.png.refused".
    const std::string fileName = CacheFileName(_thisGameName);
    // The name comes from the network: it may only ever name a file right inside the cache.
    if (!engine::DownloadCache::IsPlainFileName(fileName)) {
        engine::Log::Warning("icon name '", _thisGameName,
                             "' is not a plain file name; the card shows no icon");
        co_return;
    }
    cache.EnsureDirectory();
    if (RefusedToday(cache, fileName)) co_return;
    if (cache.Contains(fileName)) {
        if (ShowIcon(*cache.PathOf(fileName))) co_return;
        // A damaged cached file would stand in the icon's way for good.
        cache.Remove(fileName);
    }
    // The pauses run 0.5, 1, 2, 4, 8 and 16 seconds, then stay at 30, since 32 is over the
    // ceiling.
    float retryDelay = kFirstRetryDelay;
    while (true) {
        auto request = engine::WebRequest::Get(_iconAddress);
        engine::WebRequests::Send(request);
        // Only a plain pointer is captured: GCC 12 destroys the condition of a co_await twice,
        // which would drop the request's count early. The frame's `request` keeps it alive.
        co_await engine::WaitUntil([pending = request.get()] { return pending->isDone(); });
        if (request->succeeded()) {
            if (!cache.Store(fileName, request->body())) co_return;
            // Bytes that are no picture are not kept: the next opening asks for them again.
            if (!ShowIcon(*cache.PathOf(fileName))) cache.Remove(fileName);
            co_return;
        }
        if (request->result() == engine::WebResult::TooLarge) {
            // Asking again would fetch the same megabytes for nothing; tomorrow it may be fixed.
            engine::Log::Warning("icon ", _thisGameName, " refused: ", request->error());
            cache.Store(RefusedMarker(fileName), Today());
            co_return;
        }
        // Reached after a failure other than TooLarge. Offline, the coroutine ends instead of
        // waiting for the connection, and the card keeps its empty frame.
        if (!GameManager::Is_Internet_Available()) co_return;
        co_await engine::WaitForSeconds(retryDelay);
        retryDelay = std::min(retryDelay * 2.0f, kMaxRetryDelay);
    }
}

}  // namespace game

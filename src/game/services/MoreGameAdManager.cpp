#include "game/services/MoreGameAdManager.h"

#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

#include "engine/assets/CheckedJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/WebRequests.h"
#include "game/core/EventLog.h"
#include "game/core/GameClock.h"
#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"

namespace game {

void MoreGameAdManager::Awake() {
    // A new scene starts from the saved answer, not from what an earlier one read.
    AdData = {};
    const auto settings = engine::checked::ReadContent(kSettingsPath, [this](const nlohmann::json& json) {
        const engine::checked::Fields<nlohmann::json> fields(json, "");
        return std::pair{fields.Get<std::string>("serviceHost", serviceHost),
                         fields.Number("requestTimeoutSeconds", 0.1f, 600.0f, requestTimeoutSeconds)};
    });
    if (!settings) {
        engine::Log::Warning("the more-games list asks ", serviceHost);
        return;
    }
    std::tie(serviceHost, requestTimeoutSeconds) = *settings;
}

void MoreGameAdManager::Start() {
    Fetch_If_Due();
}

std::string MoreGameAdManager::Today() {
    return GameClock::FormatDate(GameClock::Now());
}

bool MoreGameAdManager::Is_Download_New_Data() {
    if (Today() != GameStore::GetString(kOpenDateKey)) return true;
    return GameStore::GetString(kJsonDataKey).empty();
}

void MoreGameAdManager::Fetch_If_Due() {
    if (_fetching || !Is_Download_New_Data()) return;
    StartCoroutine(WaitForRequest());
}

// The request is built and the failure reported in plain functions, which keeps temporaries
// out of the coroutine frame (GCC 12 mishandles some of them there).
std::shared_ptr<engine::WebRequest> MoreGameAdManager::Send_Request() const {
    const GeneralDataManager* data = GeneralDataManager::Inst();
    const std::string appId =
        data && data->testMode ? std::string(kTestAppId) : engine::Application::identifier();
    engine::WebRequest::Form form;
    form.emplace_back("appId", appId);
    auto request = engine::WebRequest::Post(ServiceAddress(), form);
    request->timeoutSeconds = requestTimeoutSeconds;
    engine::WebRequests::Send(request);
    return request;
}

engine::Routine MoreGameAdManager::WaitForRequest() {
    _fetching = true;
    const std::shared_ptr<engine::WebRequest> request = Send_Request();
    // Only a plain pointer is captured: GCC 12 destroys the condition of a co_await twice,
    // which would drop the request's count early. The frame's `request` keeps it alive.
    co_await engine::WaitUntil([pending = request.get()] { return pending->isDone(); });
    _fetching = false;
    if (request->succeeded()) {
        Take_Answer(request->body());
        co_return;
    }
    Fetch_Failed();
}

void MoreGameAdManager::Fetch_Failed() {
    EventLog::Record("more_games_fetch", {{"result", "failed"}});
    // The launch screen stays quiet: the player has not asked for anything yet.
    if (GeneralDataManager::ActiveScreen == GeneralDataManager::Screens::Launch) return;
    if (GameManager* manager = GameManager::Inst()) manager->MakeToast(kOfflineToast);
}

void MoreGameAdManager::Take_Answer(const std::string& text) {
    const auto answer = DownloadData::Parse(text);
    if (!answer) {
        // Stored, it would replace a good list with one nobody can read; the next start asks again.
        engine::Log::Warning(
            "the cross-promotion service answered something other than its list; kept the saved one");
        EventLog::Record("more_games_fetch", {{"result", "ignored"}});
        return;
    }
    if (!answer->List.empty()) GameStore::SetString(kJsonDataKey, text);
    GameStore::SetString(kOpenDateKey, Today());
    EventLog::Record("more_games_fetch",
                     {{"result", answer->List.empty() ? "empty" : "stored"}, {"games", answer->List.size()}});
}

bool MoreGameAdManager::ProcessJson() {
    const std::string saved = GameStore::GetString(kJsonDataKey);
    if (saved.empty()) return true;
    if (auto answer = DownloadData::Parse(saved)) {
        AdData = std::move(*answer);
    } else {
        // Kept aside, so the next fetch that writes a fresh answer destroys nothing.
        const std::string aside = GameStore::Get().SetAside(kJsonDataKey);
        engine::Log::Warning("the saved more-games list does not read; kept as ", aside, ", showing none");
        AdData = {};
    }
    return true;
}

}  // namespace game

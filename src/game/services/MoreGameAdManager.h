#pragma once
// Keeps the more-games list: fetched from the maker's cross-promotion service at most once
// per calendar day (at start and when the popup opens), saved in the store as the service
// answered it, and read back into AdData for the popup. An answer that is not the expected
// list is ignored, and an empty list keeps the saved one.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/routine/Routine.h"
#include "game/services/DownloadData.h"

namespace game {

class MoreGameAdManager : public engine::ComponentOf<MoreGameAdManager> {
  public:
    static constexpr std::string_view kServicePath = "/vOve/AdService/getGameAd.php";
    static constexpr std::string_view kTestAppId = "com.velmor.quintap";
    static constexpr std::string_view kJsonDataKey = "JsonDataString";
    static constexpr std::string_view kOpenDateKey = "MoreGameOpenDate";
    static constexpr const char* kSettingsPath = "Content/MoreGames";
    static constexpr const char* kOfflineToast =
        "Looks like you're not connected to the internet. Please try again when you're online!";

    // The list in memory; empty until a saved answer is read.
    static inline DownloadData AdData;

    // Scheme, host and port of the service, and the time one request may take; read from
    // the settings at creation.
    std::string serviceHost = "http://127.0.0.1:8790";
    float requestTimeoutSeconds = 10.0f;

    std::string ServiceAddress() const { return serviceHost + std::string(kServicePath); }

    static bool Is_Download_New_Data();
    engine::Routine WaitForRequest();
    // Reads the saved answer into AdData; always true.
    static bool ProcessJson();
    // Starts WaitForRequest when a fetch is due and none is under way.
    void Fetch_If_Due();
    bool isFetching() const { return _fetching; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::shared_ptr<engine::WebRequest> Send_Request() const;
    void Fetch_Failed();
    void Take_Answer(const std::string& text);
    static std::string Today();

    bool _fetching = false;
};

}  // namespace game

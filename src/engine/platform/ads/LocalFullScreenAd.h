#pragma once
// The load and show bookkeeping the local interstitial and rewarded ads share: one load in
// flight at a time, a loaded ad is used up by showing it, the test ad on screen goes away
// with its ad. Every result is posted through the network, so it arrives in a later frame
// and only while this ad still exists.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/platform/ads/AdTypes.h"

namespace engine {

class LocalAdNetwork;

class LocalFullScreenAd {
  public:
    using Result = std::function<void(const std::optional<AdError>&)>;

    LocalFullScreenAd(LocalAdNetwork& network, AdKind kind, std::string unitId);
    ~LocalFullScreenAd();
    LocalFullScreenAd(const LocalFullScreenAd&) = delete;
    LocalFullScreenAd& operator=(const LocalFullScreenAd&) = delete;

    // `done` gets nullopt when an ad loaded.
    void Load(Result done);
    // `opened` gets nullopt when the test ad opened, else why it could not; then `finished`
    // when it was watched to its end and `closed` when the player closed it.
    void Show(Result opened, std::function<void()> finished, std::function<void(bool watchedToEnd)> closed);

    bool isLoaded() const { return loaded_; }
    const std::string& unitId() const { return unitId_; }

  private:
    LocalAdNetwork& network_;
    AdKind kind_;
    std::string unitId_;
    bool loading_ = false;
    bool loaded_ = false;
    Ref<AdOverlay> overlay_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine

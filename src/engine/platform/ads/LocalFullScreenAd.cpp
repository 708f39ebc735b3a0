#include "engine/platform/ads/LocalFullScreenAd.h"

#include "engine/platform/ads/LocalAdNetwork.h"

namespace engine {

LocalFullScreenAd::LocalFullScreenAd(LocalAdNetwork& network, AdKind kind, std::string unitId)
    : network_(network), kind_(kind), unitId_(std::move(unitId)) {}

LocalFullScreenAd::~LocalFullScreenAd() {
    if (AdOverlay* overlay = overlay_.Get()) overlay->Dismiss();
}

void LocalFullScreenAd::Load(Result done) {
    // Like the real SDKs: a second request while one is on its way is not sent again.
    if (loading_) return;
    loading_ = true;
    const std::optional<AdError> outcome = network_.DecideLoad(unitId_);
    network_.Post(alive_, network_.DrawLatency(), [this, outcome, done = std::move(done)] {
        loading_ = false;
        loaded_ = !outcome.has_value();
        done(outcome);
    });
}

void LocalFullScreenAd::Show(Result opened, std::function<void()> finished,
                             std::function<void(bool watchedToEnd)> closed) {
    std::optional<AdError> refused;
    if (!loaded_)
        refused = AdError{AdErrorCode::NotReady, "the ad is not loaded"};
    else
        refused = network_.DecideShow();
    if (refused) {
        // A failed show uses the ad up as much as a shown one, except when another ad was on screen.
        if (refused->code != AdErrorCode::AlreadyShowing) loaded_ = false;
        network_.Post(alive_, 0.0f, [refused, opened = std::move(opened)] { opened(refused); });
        return;
    }
    loaded_ = false;
    std::weak_ptr<const void> alive = alive_;
    AdOverlay::Events events;
    events.onFinished = [this, alive, finished = std::move(finished)] {
        network_.Post(alive, 0.0f, finished);
    };
    events.onClosed = [this, alive, closed = std::move(closed)](bool watchedToEnd) {
        network_.Post(alive, 0.0f, [closed, watchedToEnd] { closed(watchedToEnd); });
    };
    overlay_ = network_.OpenOverlay(kind_, unitId_, std::move(events));
    network_.Post(alive_, 0.0f, [opened = std::move(opened)] { opened(std::nullopt); });
}

}  // namespace engine

/*
 * Simulates an ad network with seeded random outcomes and delays. Results are not delivered inside
 * the call: Post queues them with a due time, and Pump, called once the frame's updates are done,
 * runs those that are due. DecideLoad and DecideShow choose between success and an error, and
 * OpenOverlay puts the ad on screen. All chances and latencies draw from the one generator, so the
 * order of calls affects every later outcome.
 */
#include "engine/platform/ads/LocalAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/ads/LocalBannerAd.h"
#include "engine/platform/ads/LocalInterstitialAd.h"
#include "engine/platform/ads/LocalRewardedAd.h"

namespace engine {
namespace {

bool Offline() {
    return Application::internetReachability() == NetworkReachability::NotReachable;
}

}  // namespace

// The seed is read from settings_ because the parameter has been moved from by then, so settings_
// must be declared before random_.
LocalAdNetwork::LocalAdNetwork(Scene& scene, std::string name, LocalAdSettings settings)
    : scene_(scene), name_(std::move(name)), settings_(std::move(settings)), random_(settings_.seed) {}

void LocalAdNetwork::Initialize(const AdNetworkConfig& config,
                                std::function<void(const AdInitializationStatus&)> onComplete) {
    // Set at once, so loads are accepted before the delayed result arrives, and even if that
    // result is a failure; initialized_ changes only in the posted call.
    initializeCalled_ = true;
    testMode_ = config.testMode;
    AdInitializationStatus status;
    if (Offline()) {
        status.message = "no network connection";
    } else if (settings_.initializationFails) {
        status.message = "the network's servers refused the app";
    } else {
        status.succeeded = true;
    }
    Post(self_, DrawLatency(), [this, status, onComplete = std::move(onComplete)] {
        initialized_ = status.succeeded;
        if (!status.succeeded) Log::Warning(name_, " ad network: initialisation failed: ", status.message);
        if (onComplete) onComplete(status);
    });
}

std::string LocalAdNetwork::TestUnitId(AdKind kind) const {
    return name_ + "/test/" + AdKindName(kind);
}

std::unique_ptr<BannerAd> LocalAdNetwork::CreateBanner(const std::string& unitId, BannerPosition position) {
    return std::make_unique<LocalBannerAd>(*this, unitId, position);
}

std::unique_ptr<InterstitialAd> LocalAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<LocalInterstitialAd>(*this, unitId);
}

std::unique_ptr<RewardedAd> LocalAdNetwork::CreateRewarded(const std::string& unitId) {
    return std::make_unique<LocalRewardedAd>(*this, unitId);
}

// The owner is held weakly: queuing a call does not keep its ad alive. A negative delay counts as
// zero.
void LocalAdNetwork::Post(std::weak_ptr<const void> owner, float delaySeconds, std::function<void()> call) {
    pending_.push_back({scene_.clock().time + std::max(0.0f, delaySeconds), scene_.clock().frameCount,
                        nextOrder_++, std::move(owner), std::move(call)});
}

void LocalAdNetwork::Pump() {
    const Clock& clock = scene_.clock();
    // Calls that must wait move to the front and keep their order. One posted in frame 10 waits
    // until frame 11 even with no delay, so a callback never runs in the frame that asked for it.
    const auto firstDue = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.postedFrame >= clock.frameCount || p.due > clock.time + Clock::kDueTolerance;
    });
    // Due calls leave pending_ before any of them runs, since a call that posts may reallocate
    // that vector.
    std::vector<Pending> due(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
    pending_.erase(firstDue, pending_.end());
    // Earliest due time first; equal times run in the order they were posted.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Calls may post more calls or destroy ads; both are safe here.
    for (auto& p : due)
        if (!p.owner.expired()) p.call();
}

std::optional<AdError> LocalAdNetwork::DecideLoad(const std::string& unitId) {
    if (!initializeCalled_) return AdError{AdErrorCode::NotInitialized, name_ + " was not initialised"};
    if (unitId.empty()) return AdError{AdErrorCode::InvalidRequest, "empty ad unit id"};
    if (Offline()) return AdError{AdErrorCode::NetworkError, "no network connection"};
    // With a fill rate of 0.8, draws from 0.8 up are refused, about one load in five. The checks
    // above return without using up a draw.
    if (Draw() >= settings_.fillRate) return AdError{AdErrorCode::NoFill, "no ad to show"};
    return std::nullopt;
}

float LocalAdNetwork::DrawLatency() {
    const float lo = std::min(settings_.minLatencySeconds, settings_.maxLatencySeconds);
    const float hi = std::max(settings_.minLatencySeconds, settings_.maxLatencySeconds);
    return lo + (hi - lo) * Draw();
}

std::optional<AdError> LocalAdNetwork::DecideShow() {
    if (overlay_) return AdError{AdErrorCode::AlreadyShowing, "another ad is on screen"};
    // A rate of 0 never fails, because a draw is never below 0.
    if (Draw() < settings_.showFailureRate)
        return AdError{AdErrorCode::Internal, "the ad could not be played"};
    return std::nullopt;
}

// Replaces overlay_ without looking at it, so DecideShow has to be asked first.
AdOverlay* LocalAdNetwork::OpenOverlay(AdKind kind, const std::string& unitId, AdOverlay::Events events) {
    AdOverlay::Content content;
    content.networkName = name_;
    content.kind = kind;
    content.unitId = unitId;
    content.testMode = testMode_;
    content.durationSeconds = kind == AdKind::Rewarded ? settings_.rewardedDurationSeconds
                                                       : settings_.interstitialCloseDelaySeconds;
    content.autoFinish = settings_.autoFinish;
    AdOverlay* overlay = AdOverlay::Open(scene_, content, std::move(events));
    overlay_ = overlay;
    return overlay;
}

float LocalAdNetwork::Draw() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

}  // namespace engine

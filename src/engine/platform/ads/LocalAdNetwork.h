#pragma once
// The desktop's stand-in for a mobile ad network. It behaves the way the real SDKs do as far
// as the game can tell: requests fill or fail after a latency, nothing loads while the device
// is offline, a loaded ad can still fail to show, and every result arrives in a later frame.
// Full-screen ads open a visible test ad over the whole screen; banners a labelled strip.
// Draws come from its own seeded source, so a run with the same settings repeats exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/ads/AdNetwork.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/platform/ads/LocalAdSettings.h"

namespace engine {

class Scene;

class LocalAdNetwork final : public AdNetwork {
  public:
    // Lives no longer than `scene`; ads it made must be gone before it.
    LocalAdNetwork(Scene& scene, std::string name, LocalAdSettings settings);

    const std::string& name() const override { return name_; }
    void Initialize(const AdNetworkConfig& config,
                    std::function<void(const AdInitializationStatus&)> onComplete) override;
    std::string TestUnitId(AdKind kind) const override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;

    // Tests change the behaviour between requests; a change applies to later draws.
    LocalAdSettings& settings() { return settings_; }
    bool isInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    // The full-screen test ad on screen, or null.
    AdOverlay* overlay() const { return overlay_.Get(); }

    // Runs the callbacks that are due (the simulation's scene system calls it each frame).
    void Pump();
    // Drops every callback not yet delivered (the scene is closing).
    void DropPending() { pending_.clear(); }

    // For the local ad objects. A call posted with an owner runs only while the owner lives,
    // and never in the frame it was posted.
    void Post(std::weak_ptr<const void> owner, float delaySeconds, std::function<void()> call);
    // nullopt when a load of `unitId` fills, else why not.
    std::optional<AdError> DecideLoad(const std::string& unitId);
    float DrawLatency();
    // nullopt when a full-screen ad may open now, else why not.
    std::optional<AdError> DecideShow();
    AdOverlay* OpenOverlay(AdKind kind, const std::string& unitId, AdOverlay::Events events);
    Scene& scene() const { return scene_; }

  private:
    struct Pending {
        double due;
        std::int64_t postedFrame;
        std::uint64_t order;
        std::weak_ptr<const void> owner;
        std::function<void()> call;
    };
    float Draw();

    Scene& scene_;
    std::string name_;
    LocalAdSettings settings_;
    std::mt19937 random_;
    bool initializeCalled_ = false;
    bool initialized_ = false;
    bool testMode_ = false;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    // Lives as long as the network: the owner of calls that belong to the network itself.
    std::shared_ptr<const int> self_ = std::make_shared<const int>(0);
    Ref<AdOverlay> overlay_;
};

}  // namespace engine

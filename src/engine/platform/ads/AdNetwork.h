#pragma once
// One advertising network as the game sees a mobile ad SDK: started once, then ad objects
// per ad unit. The game's two ad managers reach their networks through Get by role; the app
// installs them (the local simulation on the desktop).
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/BannerAd.h"
#include "engine/platform/ads/InterstitialAd.h"
#include "engine/platform/ads/RewardedAd.h"

namespace engine {

enum class AdNetworkRole { Primary, Secondary };

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    virtual const std::string& name() const = 0;
    // The callback comes in a later frame, with success or the reason it failed.
    virtual void Initialize(const AdNetworkConfig& config,
                            std::function<void(const AdInitializationStatus&)> onComplete) = 0;
    // The network's published unit that always serves test creatives for an ad kind.
    virtual std::string TestUnitId(AdKind kind) const = 0;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;

    // The installed network of a role, or null where the platform has none.
    static AdNetwork* Get(AdNetworkRole role);
    // The network must stay alive while installed; nullptr uninstalls.
    static void Install(AdNetworkRole role, AdNetwork* network);
};

}  // namespace engine

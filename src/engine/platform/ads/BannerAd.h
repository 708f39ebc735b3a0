#pragma once
// A banner view of one ad unit. Load asks the network for a creative; Show puts it on screen
// once loaded (at once when already loaded), Hide takes it off without dropping it, Destroy
// drops it for good. Results arrive later, on the game thread.
#include <functional>
#include <string>

#include "engine/platform/ads/AdTypes.h"

namespace engine {

class BannerAd {
  public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onFailedToLoad;
    };

    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isShowing() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual BannerPosition position() const = 0;

    Listener listener;
};

}  // namespace engine

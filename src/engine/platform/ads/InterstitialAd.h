#pragma once
// A full-screen ad of one ad unit. Load → onLoaded or onFailedToLoad; Show → onOpened, then
// onClosed when the player dismisses it, or onFailedToShow. A shown ad is used up: load again
// for the next one. Every callback arrives in a later frame, never inside the call.
#include <functional>
#include <string>

#include "engine/platform/ads/AdTypes.h"

namespace engine {

class InterstitialAd {
  public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onFailedToLoad;
        std::function<void()> onOpened;
        std::function<void(const AdError&)> onFailedToShow;
        std::function<void()> onClosed;
    };

    virtual ~InterstitialAd() = default;

    virtual void Load() = 0;
    // Loaded and not shown yet.
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;
    virtual const std::string& unitId() const = 0;

    Listener listener;
};

}  // namespace engine

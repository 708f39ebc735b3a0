#pragma once
// A rewarded video of one ad unit. Load → onLoaded or onFailedToLoad; Show → onOpened, then
// onUserEarnedReward only when the video was watched to its end, then onClosed (with whether
// it was watched to the end), or onFailedToShow. A shown ad is used up. Every callback
// arrives in a later frame, never inside the call.
#include <functional>
#include <string>

#include "engine/platform/ads/AdTypes.h"

namespace engine {

class RewardedAd {
  public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onFailedToLoad;
        std::function<void()> onOpened;
        std::function<void(const AdError&)> onFailedToShow;
        std::function<void(const AdReward&)> onUserEarnedReward;
        std::function<void(bool watchedToEnd)> onClosed;
    };

    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;
    virtual const std::string& unitId() const = 0;

    Listener listener;
};

}  // namespace engine

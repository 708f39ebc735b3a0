#include "engine/platform/ads/LocalRewardedAd.h"

#include "engine/platform/ads/LocalAdNetwork.h"

namespace engine {

LocalRewardedAd::LocalRewardedAd(LocalAdNetwork& network, std::string unitId)
    : network_(network), ad_(network, AdKind::Rewarded, std::move(unitId)) {}

// The listener is read when a result arrives, so the game may set it after asking.
void LocalRewardedAd::Load() {
    ad_.Load([this](const std::optional<AdError>& error) {
        if (error) {
            if (listener.onFailedToLoad) listener.onFailedToLoad(*error);
        } else if (listener.onLoaded) {
            listener.onLoaded();
        }
    });
}

void LocalRewardedAd::Show() {
    // The reward is the one the network's settings give at the time of showing.
    AdReward reward{network_.settings().rewardType, network_.settings().rewardAmount};
    ad_.Show(
        [this](const std::optional<AdError>& error) {
            if (error) {
                if (listener.onFailedToShow) listener.onFailedToShow(*error);
            } else if (listener.onOpened) {
                listener.onOpened();
            }
        },
        [this, reward] {
            if (listener.onUserEarnedReward) listener.onUserEarnedReward(reward);
        },
        [this](bool watchedToEnd) {
            if (listener.onClosed) listener.onClosed(watchedToEnd);
        });
}

}  // namespace engine

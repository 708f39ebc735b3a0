/*
 * Turns the shared full-screen ad's results into the interstitial's listener calls. The callbacks
 * may capture `this` because ad_ is a member and its results are delivered only while it exists.
 */
#include "engine/platform/ads/LocalInterstitialAd.h"

namespace engine {

LocalInterstitialAd::LocalInterstitialAd(LocalAdNetwork& network, std::string unitId)
    : ad_(network, AdKind::Interstitial, std::move(unitId)) {}

// The listener is read when a result arrives, so the game may set it after asking.
void LocalInterstitialAd::Load() {
    ad_.Load([this](const std::optional<AdError>& error) {
        if (error) {
            if (listener.onFailedToLoad) listener.onFailedToLoad(*error);
        } else if (listener.onLoaded) {
            listener.onLoaded();
        }
    });
}

void LocalInterstitialAd::Show() {
    // The empty function stands where the watched-to-the-end event goes, which an interstitial
    // does not report; the flag passed on closing is dropped likewise.
    ad_.Show(
        [this](const std::optional<AdError>& error) {
            if (error) {
                if (listener.onFailedToShow) listener.onFailedToShow(*error);
            } else if (listener.onOpened) {
                listener.onOpened();
            }
        },
        [] {},
        [this](bool) {
            if (listener.onClosed) listener.onClosed();
        });
}

}  // namespace engine

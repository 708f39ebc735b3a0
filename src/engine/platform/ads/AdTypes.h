#pragma once
// The small values that travel between the game and an advertising network: why a request
// failed, what a watched rewarded video pays, how the network is started, where a banner sits.
#include <string>

namespace engine {

enum class AdKind { Banner, Interstitial, Rewarded };

const char* AdKindName(AdKind kind);

enum class AdErrorCode {
    Internal = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    NotInitialized = 4,
    NotReady = 5,        // shown before it loaded, or shown a second time
    AlreadyShowing = 6,  // another full-screen ad is on screen
};

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

// What a network is started with: the publisher's app (or game) id and whether the test
// units are asked for.
struct AdNetworkConfig {
    std::string appId;
    bool testMode = false;
};

struct AdInitializationStatus {
    bool succeeded = false;
    std::string message;  // why it failed
};

enum class BannerPosition { Bottom };

}  // namespace engine

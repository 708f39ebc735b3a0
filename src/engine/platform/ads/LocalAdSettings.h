#pragma once
// How the desktop's simulated ad network behaves: how often requests fill, how long they
// take, how often a loaded ad fails to show, how long a full-screen ad stays, and whether
// ads finish by themselves (tests and unattended runs).
#include <cstdint>
#include <string>

namespace engine {

struct LocalAdSettings {
    enum class AutoFinish {
        None,      // the player closes it with the close button
        Complete,  // watched to the end, then closed
        Skip,      // closed in the first frame it is shown
    };

    float fillRate = 1.0f;  // 0..1: share of requests that get an ad
    float minLatencySeconds = 0.3f;
    float maxLatencySeconds = 0.8f;
    float showFailureRate = 0.0f;  // 0..1: share of shows that fail
    bool initializationFails = false;
    // Interstitials can be closed once this countdown ends; rewarded videos pay at its end.
    float interstitialCloseDelaySeconds = 3.0f;
    float rewardedDurationSeconds = 5.0f;
    AutoFinish autoFinish = AutoFinish::None;
    std::string rewardType = "Reward";
    int rewardAmount = 1;
    std::uint32_t seed = 1;

    // The command line's ad modes: nothing ever fills; everything fills after a short wait;
    // about half the requests fill and some shows fail.
    static LocalAdSettings NoFill();
    static LocalAdSettings AlwaysFill();
    static LocalAdSettings Flaky();
};

}  // namespace engine

/*
 * Each preset starts from the struct's own default values and changes only what sets it apart, so
 * editing a default also changes every preset that leaves it alone.
 */
#include "engine/platform/ads/LocalAdSettings.h"

namespace engine {

LocalAdSettings LocalAdSettings::NoFill() {
    LocalAdSettings settings;
    settings.fillRate = 0.0f;
    return settings;
}

LocalAdSettings LocalAdSettings::AlwaysFill() {
    return LocalAdSettings{};
}

LocalAdSettings LocalAdSettings::Flaky() {
    LocalAdSettings settings;
    settings.fillRate = 0.5f;
    settings.minLatencySeconds = 0.5f;
    settings.maxLatencySeconds = 3.0f;
    settings.showFailureRate = 0.25f;
    return settings;
}

}  // namespace engine

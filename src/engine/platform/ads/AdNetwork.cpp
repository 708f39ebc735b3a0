/*
 * Keeps one non-owning pointer per role in a function-local static array, indexed by the role's
 * enum value and null until a network is installed.
 */
#include "engine/platform/ads/AdNetwork.h"

#include <array>

namespace engine {
namespace {

std::array<AdNetwork*, 2>& Installed() {
    static std::array<AdNetwork*, 2> networks{};
    return networks;
}

}  // namespace

AdNetwork* AdNetwork::Get(AdNetworkRole role) {
    return Installed()[static_cast<std::size_t>(role)];
}

void AdNetwork::Install(AdNetworkRole role, AdNetwork* network) {
    Installed()[static_cast<std::size_t>(role)] = network;
}

}  // namespace engine

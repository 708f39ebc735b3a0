/*
 * Holds the installed service in one function-local pointer, null at first; while it is null,
 * callers get a shared NoAdsService instead.
 */
#include "game/core/IAdsService.h"

#include "game/core/NoAdsService.h"

namespace game {
namespace {

IAdsService*& Installed() {
    static IAdsService* service = nullptr;
    return service;
}

}  // namespace

IAdsService& IAdsService::Current() {
    static NoAdsService noAds;
    IAdsService* service = Installed();
    return service ? *service : noAds;
}

void IAdsService::Install(IAdsService* service) {
    Installed() = service;
}

}  // namespace game

/*
 * Turns an ad kind into a fixed English word; a value outside the enum gives "Ad".
 */
#include "engine/platform/ads/AdTypes.h"

namespace engine {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "Banner";
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
    }
    return "Ad";
}

}  // namespace engine

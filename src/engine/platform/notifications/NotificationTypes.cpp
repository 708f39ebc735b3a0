/*
 * Maps each status to a fixed lowercase word; a value outside the enum, possible through a cast,
 * falls past the switch and reads as unknown.
 */
#include "engine/platform/notifications/NotificationTypes.h"

namespace engine {

const char* NotificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unknown:
            return "unknown";
        case NotificationStatus::Scheduled:
            return "scheduled";
        case NotificationStatus::Delivered:
            return "delivered";
        case NotificationStatus::Denied:
            return "denied";
    }
    return "unknown";
}

}  // namespace engine

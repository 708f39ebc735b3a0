#pragma once
// The device's local notification service, as the Android API offers it: channels,
// notifications scheduled for a time, cancelling everything the app posted, and the status
// of a posted notification. The app installs the platform's service; where there is none
// (iOS here), Installed() is null and the game schedules nothing.
#include <string_view>

#include "engine/platform/notifications/NotificationTypes.h"

namespace engine {

class NotificationService {
  public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id of the posted notification; its status says whether it was scheduled.
    virtual int SendNotification(const LocalNotification& notification, std::string_view channelId) = 0;
    // Scheduled and already shown ones alike.
    virtual void CancelAllNotifications() = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;

    static NotificationService* Installed();
    // The service must stay alive while installed; nullptr uninstalls.
    static void Install(NotificationService* service);
};

}  // namespace engine

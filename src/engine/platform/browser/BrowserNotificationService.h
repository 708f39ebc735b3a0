#pragma once
// The browser's local notifications. The schedule is kept in the store exactly as the
// desktop keeps it (the same statuses, listed the same way); on top, while the page is open,
// even hidden in another tab, a due reminder is shown as a real notification through the
// service worker. The browser's permission is asked at the player's next tap after the game
// first wants to remind, never at page load. A closed page shows nothing: a web page has no
// timer that outlives it without a push server, and the next visit counts what came due
// meanwhile as delivered, as the desktop does at start.
#include <functional>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/notifications/DesktopNotificationService.h"

namespace engine {

class BrowserNotificationService final : public NotificationService {
  public:
    using NowFunction = DesktopNotificationService::NowFunction;

    // The store must outlive the service. `now` is the game's clock, which fire times are on.
    BrowserNotificationService(KeyValueStore& store, NowFunction now);

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, std::string_view channelId) override;
    void CancelAllNotifications() override;
    NotificationStatus CheckScheduledNotificationStatus(int id) const override;

    // The player's own refusal (--block-notifications); the browser's is read as it changes.
    void SetBlocked(bool blocked) { blockedByPlayer_ = blocked; }

  private:
    DesktopNotificationService kept_;
    NowFunction now_;
    bool blockedByPlayer_ = false;
};

}  // namespace engine

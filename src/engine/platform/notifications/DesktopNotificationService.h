#pragma once
// The desktop's local notification service. Nothing pops up on the desktop; instead the
// schedule is kept where it can be inspected: in the key-value store under one key, as JSON
// (channels, and per notification its channel, texts, icons, fire time and status), and
// printed by `zandrel --list-notifications`. At start, notifications whose fire time has
// passed count as delivered. It can be told to refuse, as a user who blocked the app's
// notifications does: nothing is scheduled and the status of what was sent says denied.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/notifications/NotificationService.h"

namespace engine {

class DesktopNotificationService final : public NotificationService {
  public:
    static constexpr std::string_view kStoreKey = "Platform.LocalNotifications";

    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };
    using NowFunction = std::function<LocalTime()>;

    // The store must outlive the service. `now` tells which fire times have passed.
    explicit DesktopNotificationService(KeyValueStore& store, NowFunction now = DeviceLocalTime);

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, std::string_view channelId) override;
    void CancelAllNotifications() override;
    NotificationStatus CheckScheduledNotificationStatus(int id) const override;

    void SetBlocked(bool blocked) { blocked_ = blocked; }
    bool blocked() const { return blocked_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // One JSON object per notification, in the order they were sent.
    std::vector<std::string> DescribeEntries() const;

    static LocalTime DeviceLocalTime();
    // "YYYY-MM-DD HH:MM:SS".
    static std::string FormatLocalTime(LocalTime time);

  private:
    void LoadFromStore();
    void SaveToStore() const;

    KeyValueStore& store_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> entries_;
    std::vector<int> deniedIds_;
    int nextId_ = 1;
    bool blocked_ = false;
};

}  // namespace engine
